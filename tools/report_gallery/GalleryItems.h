#pragma once

// The items report-gallery can write. Each item lives in its own source file and registers
// itself with one GalleryItemRegistration at namespace scope:
//   static GalleryItemRegistration printed("printed", &writePrintedReports);
// An item writes its files into the output folder and answers an error text (empty: done).

#include <QString>

#include <functional>
#include <map>

class GalleryCurves;

using GalleryItemFunction = std::function<QString(const QString& outFolder, GalleryCurves& curves)>;

// Items by name, in name order.
std::map<QString, GalleryItemFunction>& galleryItems();

struct GalleryItemRegistration {
    GalleryItemRegistration(const QString& name, GalleryItemFunction item)
    {
        galleryItems()[name] = std::move(item);
    }
};
