#pragma once

#include "platform/report/ReportLayout.h"

#include <QStringList>

// The prepared report: pages of placed items in millimetres from the page's top left. Tests
// read it without painting; the renderers paint it.
struct ReportItem {
    ReportObjectKind kind = ReportObjectKind::Text;
    QRectF rect;  // mm on the page
    QString text;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
    bool framed = false;
    double lineWidthPt = 0.5;
    QImage image;
    bool keepAspect = false;
    QString objectName;
    QString bandName;
    int record = 0;  // record of the band's data set (0 for bands without one)
};

// Where a band was placed, also when none of its objects is visible.
struct ReportBandPlacement {
    QString bandName;
    int record = 0;
    QRectF rect;  // mm on the page
};

struct ReportPage {
    std::vector<ReportItem> items;
    std::vector<ReportBandPlacement> bands;
};

struct ReportDocument {
    QSizeF pageSizeMm{210.0, 297.0};
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every placed item of that object, in page and placing order.
    std::vector<const ReportItem*> itemsOf(const QString& objectName) const;
    // Their texts.
    QStringList textsOf(const QString& objectName) const;
    // How many times the band was placed.
    int bandCount(const QString& bandName) const;
};
