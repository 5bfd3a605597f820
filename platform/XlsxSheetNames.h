#pragma once

#include <QSet>
#include <QString>

// Sheet names that Excel accepts, made from user texts such as curve names: the characters
// "[]:*?/\" and control characters replaced by "_", an apostrophe at either end replaced, at
// most 31 characters, never empty, and unique without regard to case (a repeated name gets
// " (2)", " (3)", ... within the 31 characters).
class XlsxSheetNames {
public:
    XlsxSheetNames();
    // The name for the next sheet, taken from wanted.
    QString take(const QString& wanted);

    static constexpr int MaxLength = 31;

private:
    bool used(const QString& name) const;
    QSet<QString> FUsed;  // case-folded
};
