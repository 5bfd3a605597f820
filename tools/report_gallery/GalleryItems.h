#pragma once

// The items report-gallery can write. Each item lives in its own source file and registers
// itself with one GalleryItemRegistration at namespace scope:
//   static GalleryItemRegistration printed("printed", &writePrintedReports);
// An item writes its files into the output folder and answers an error text (empty: done).
// An item may take an argument, given on the command line as name=value; items registered
// without one ignore it.

#include <QString>

#include <functional>
#include <map>

class GalleryCurves;

using GalleryItemFunction = std::function<QString(const QString& outFolder, GalleryCurves& curves)>;
using GalleryItemWithArgument = std::function<QString(const QString& outFolder, GalleryCurves& curves,
                                                      const QString& argument)>;

// Items by name, in name order.
std::map<QString, GalleryItemWithArgument>& galleryItems();

struct GalleryItemRegistration {
    GalleryItemRegistration(const QString& name, GalleryItemFunction item)
    {
        galleryItems()[name] = [item = std::move(item)](const QString& out, GalleryCurves& curves,
                                                        const QString&) { return item(out, curves); };
    }
    GalleryItemRegistration(const QString& name, GalleryItemWithArgument item)
    {
        galleryItems()[name] = std::move(item);
    }
};
