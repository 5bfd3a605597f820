#pragma once

#include "platform/report/ReportLayout.h"

// The pieces the report layouts built in code share: the report font, a text object in it,
// and a horizontal rule.
QFont reportFont(double points, bool bold = false, bool italic = false);
ReportObject reportLabel(const QString& name, const QRectF& rect, const QString& content,
                         const QFont& font = reportFont(9),
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A rule of that width (mm) and weight (points), y mm below the band's top.
ReportObject reportRule(const QString& name, double y, double width, double points);
