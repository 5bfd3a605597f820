#pragma once

// What the export tests share: curves built as the program builds them, a scoped system
// locale, and an independent reader of the written workbooks (openpyxl under /usr/bin/python3).

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "support/ScopedLocale.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline QLocale decimalCommaLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// A curve of the given points (force, position), appended as stored values, named and dated.
inline TLineSeriesEXT* addCurve(TSeriesManagerExt& series, const QString& name,
                                const std::vector<std::pair<double, double>>& forcePosition,
                                const QDateTime& start = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30)))
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setSeriesName(name);
    curve->InfoCenter()->TestingSettings()->setStartTime(start);
    int i = 0;
    for (const auto& [f, x] : forcePosition) {
        TTestPoint p;
        p.id = i;
        p.Force = f;
        p.Position = x;
        p.Time = 10.0 + 0.5 * i;
        p.Extens = 0.01 * i;
        curve->AddStoredPoint(p);
        ++i;
    }
    TLineSeriesEXT* raw = curve.get();
    series.AddSeries(std::move(curve), true);
    return raw;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The workbook as openpyxl reads it: {"sheets": [{"name", "max_row", "max_column",
// "cells": {"A1": {"t": "n"|"s"|"d"|"b", "v": value, "f": number format}}}]}; cells of the
// first maxRows rows only (a million-row sheet is read in read-only mode). An "error" key
// holds what went wrong.
inline QJsonObject readWorkbook(const QString& path, int maxRows = 100)
{
    static const char* script = R"PY(
import json, sys, datetime
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1], read_only=True)
out = {"sheets": []}
for ws in wb.worksheets:
    sheet = {"name": ws.title, "max_row": ws.max_row, "max_column": ws.max_column, "cells": {}}
    for row in ws.iter_rows(max_row=int(sys.argv[2])):
        for c in row:
            if c.value is None or not hasattr(c, "coordinate"):
                continue
            v = c.value
            if isinstance(v, datetime.datetime):
                t, v = "d", v.isoformat()
            elif isinstance(v, bool):
                t = "b"
            elif isinstance(v, (int, float)):
                t = "n"
            else:
                t, v = "s", str(v)
            sheet["cells"][c.coordinate] = {"t": t, "v": v, "f": c.number_format}
    out["sheets"].append(sheet)
print(json.dumps(out))
)PY";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), path, QString::number(maxRows)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return QJsonObject{{QStringLiteral("error"),
                            QString::fromUtf8(python.readAllStandardError()) + python.errorString()}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

inline QJsonArray sheetsOf(const QJsonObject& book)
{
    return book.value(QStringLiteral("sheets")).toArray();
}

inline QJsonObject cellOf(const QJsonObject& sheet, const char* ref)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QString::fromLatin1(ref)).toObject();
}
