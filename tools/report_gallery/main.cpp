// report-gallery: the program's reports and exports written from the measured S355 curves, for
// review. Usage: report-gallery <out-folder> [item[=argument] ...]; without items every item is
// written.
// run.sh runs it offscreen under a UTF-8 C locale.
#include "GalleryCurves.h"
#include "GalleryItems.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <clocale>
#include <cstdio>

// The function-local static map is built on its first call, so code that reaches it during static
// initialization finds it ready; because it is a std::map, the usage list and the default run both
// go in name order.
std::map<QString, GalleryItemWithArgument>& galleryItems()
{
    static std::map<QString, GalleryItemWithArgument> items;
    return items;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Set after the QApplication is built, so numbers the C library prints or parses use a point
    // as the decimal separator whatever locale the environment gives.
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: report-gallery <out-folder> [item[=argument] ...]\nitems:");
        for (const auto& [name, item] : galleryItems())
            std::fprintf(stderr, " %s", qPrintable(name));
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QString out = args.first();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "Could not create %s\n", qPrintable(out));
        return 1;
    }
    // Every argument after the out-folder is one request; with none, each registered item is
    // written, in name order.
    QStringList wanted = args.mid(1);
    if (wanted.isEmpty())
        for (const auto& [name, item] : galleryItems())
            wanted << name;

    GalleryCurves curves;
    const QString dataFolder = qEnvironmentVariable(
        "UTMLAB_S355_DIR", QStringLiteral(UTM_TEST_DATA_DIR "/tensile-s355"));
    const QString loadError = curves.load(dataFolder);
    if (!loadError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(loadError));
        return 1;
    }
    int failed = 0;
    for (const QString& request : wanted) {
        // A request splits at its first '=', so "plot=3=4" gives the name "plot" and the argument
        // "3=4"; without '=' the argument is a null QString.
        const qsizetype eq = request.indexOf(u'=');
        const QString name = eq < 0 ? request : request.left(eq);
        const QString argument = eq < 0 ? QString() : request.mid(eq + 1);
        const auto it = galleryItems().find(name);
        if (it == galleryItems().end()) {
            std::fprintf(stderr, "Unknown item %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        // An item reports failure by returning a non-empty message; failures are counted and the
        // loop goes on, so one bad or unknown item does not stop the rest, but the exit status
        // becomes 1.
        const QString error = it->second(out, curves, argument);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
            ++failed;
        } else {
            std::printf("%s written\n", qPrintable(name));
        }
    }
    return failed ? 1 : 0;
}
