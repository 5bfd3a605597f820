#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A printed report's layout, built in code: named bands from top to bottom of a page, each
// holding named objects placed in millimetres relative to the band. Values come from user data
// sets (a record count and a value callback). Preparing the layout (ReportEngine) gives the
// page model that the renderers paint; nothing here paints or needs a widget.
//
// Text objects carry references in brackets:
//   [Field]            field of the band's own data set at the current record
//   [DataSet.Field]    field of another data set (its first record, or the current one when
//                      the band runs over that data set)
//   [Date] [Time]      the date and time the report was prepared
//   [Page#]            the number of the page being filled
// A numeric value prints with the object's format ("%8.4f", the system's decimal separator);
// a date-time value as the system's short date and time. An unknown reference prints empty.

// A user data set: how many records and the value of a field in one of them.
struct ReportDataSet {
    std::function<int()> count;
    std::function<QVariant(const QString& field, int record)> value;
};

enum class ReportObjectKind { Text, Picture, Rule, Frame };

struct ReportObject {
    QString name;
    ReportObjectKind kind = ReportObjectKind::Text;
    QRectF rect;  // mm, relative to the band's top left
    // Text: the text with its references; Picture: unused.
    QString text;
    // Not empty: `text` is an English caption, printed in the user's language of the moment
    // (looked up in this translation context when the report is prepared).
    QByteArray translationContext;
    QString format;  // printf-style number format for numeric values; empty: as the value says
    QFont font;
    QColor color = Qt::black;
    // Per record of the band's data set: the font colour; an invalid colour keeps `color`.
    std::function<QColor(int record)> colorFor;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
    bool framed = false;        // a frame around a text cell
    double lineWidthPt = 0.5;   // frames and rules
    QString picture;            // name of the layout's picture
    bool keepAspect = false;
    bool visible = true;
};

// Makers for layouts built in code: a text object (references and number format as above) and
// a picture object that shows the layout's picture of the same name.
ReportObject reportText(const QString& name, const QRectF& rect, const QString& text,
                        const QString& format = QString());
ReportObject reportPicture(const QString& name, const QRectF& rect, bool keepAspect = true);

enum class ReportBandKind {
    PageHeader,  // top of every page
    PageFooter,  // bottom of every page
    ReportTitle, // once, on the first page below the page header
    Header,      // before the data band named in `headerOf`, again at the top of each new page
    MasterData,  // once per record of `dataSet`
    Summary,     // once after everything else
};

struct ReportBand {
    QString name;
    ReportBandKind kind = ReportBandKind::MasterData;
    double height = 10.0;   // mm
    QString dataSet;        // MasterData: the data set it runs over
    QString headerOf;       // Header: the name of its data band
    bool stretch = false;   // grows to its tallest text; framed cells grow with it
    bool visible = true;
    std::vector<ReportObject> objects;

    ReportObject& add(ReportObject object);
    ReportObject* object(const QString& name);
};

class ReportLayout {
public:
    // A4 portrait with 10 mm margins unless set otherwise.
    QSizeF pageSizeMm() const { return FPageSize; }
    void setPageSizeMm(const QSizeF& size) { FPageSize = size; }
    double marginMm() const { return FMargin; }
    void setMarginMm(double margin) { FMargin = margin; }

    ReportBand& addBand(const QString& name, ReportBandKind kind, double heightMm);
    ReportBand* band(const QString& name);
    const ReportBand* band(const QString& name) const;
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return FBands; }
    // The object of that name in any band; none when there is none.
    ReportObject* object(const QString& name);

    void setDataSet(const QString& name, ReportDataSet dataSet);
    const ReportDataSet* dataSet(const QString& name) const;

    // Pictures by name ("ULogo", "ZPic"); a picture object shows the one of its name.
    void setPicture(const QString& name, const QImage& image);
    QImage picture(const QString& name) const;

private:
    QSizeF FPageSize{210.0, 297.0};
    double FMargin = 10.0;
    std::vector<std::unique_ptr<ReportBand>> FBands;
    std::map<QString, ReportDataSet> FDataSets;
    std::map<QString, QImage> FPictures;
};
