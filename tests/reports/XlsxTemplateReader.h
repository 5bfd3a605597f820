#pragma once

// The filled template workbooks read back by openpyxl (under /usr/bin/python3), and the
// committed templates in tests/data/xlsx-templates.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// The JSON a reader script prints for the workbook at path, or {"error": ...}.
inline QJsonObject runReader(const char* script, const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return QJsonObject{{QStringLiteral("error"), QString::fromUtf8(python.readAllStandardError())}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The filled workbook as openpyxl reads it, with the pictures from the package itself
// (openpyxl drops pictures without an imaging library): {"cells": {"A1": {"t", "v"}},
// "merged": [...], "heights": {"5": 30}, "second": <A1 of the second sheet>, "media": [...],
// "anchors": [[col, row], ...] (from 0)}.
inline QJsonObject readReport(const QString& path)
{
    static const char* script = R"PY(
import datetime, json, re, sys, zipfile
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
ws = wb.worksheets[0]
out = {"cells": {}, "merged": sorted(str(r) for r in ws.merged_cells.ranges), "heights": {},
       "second": wb.worksheets[1]["A1"].value}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value
        if isinstance(v, datetime.datetime):
            t, v = "d", v.isoformat()
        elif isinstance(v, (int, float)):
            t = "n"
        else:
            t, v = "s", str(v)
        out["cells"][c.coordinate] = {"t": t, "v": v}
for k, d in ws.row_dimensions.items():
    if d.height:
        out["heights"][str(k)] = d.height
z = zipfile.ZipFile(sys.argv[1])
out["media"] = [n for n in z.namelist() if n.startswith("xl/media/")]
out["anchors"] = []
for n in z.namelist():
    if n.startswith("xl/drawings/") and n.endswith(".xml"):
        x = z.read(n).decode()
        for m in re.finditer(r"<(?:\w+:)?from><(?:\w+:)?col>(\d+)</(?:\w+:)?col>.*?<(?:\w+:)?row>(\d+)</", x):
            out["anchors"].append([int(m.group(1)), int(m.group(2))])
print(json.dumps(out))
)PY";
    return runReader(script, path);
}

inline QString templatePath(const char* name)
{
    return QStringLiteral(UTM_TEST_DATA_DIR "/xlsx-templates/") + QString::fromLatin1(name);
}

inline QString text(const QJsonObject& report, const char* ref)
{
    return report[QStringLiteral("cells")].toObject()[QString::fromLatin1(ref)].toObject()[QStringLiteral("v")].toVariant().toString();
}
