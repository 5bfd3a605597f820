#include "PdfText.h"

#include "platform/report/ReportRenderer.h"

#include <QProcess>

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString reportPdfText(const ReportDocument& doc, const QString& path)
{
    const QString error = ReportRenderer::writePdf(doc, path);
    return error.isEmpty() ? pdfText(path) : error;
}
