#pragma once

#include "platform/Win1252Codec.h"

#include <QString>

// The project record of a test window: the texts a user enters before a test and the sample
// sizes that go with them. The texts are short strings of the 8-bit code page, at most
// TextCapacity characters; ShortText makes any text fit.
struct TProjectSettings {
    static constexpr int TextCapacity = 128;

    QString PartNo;
    QString OrderNo;
    QString Method;
    QString Tester;
    QString Customer;
    QString Note;
    double L = 0.0;
    double W = 0.0;
    double T = 0.0;
    double d = 0.0;
    double V = 0.0;
    double X = 0.0;
    double Fmax = 0.0;
    double Fo = 0.0;

    // The text as the record holds it: through the code page (what it cannot hold becomes
    // "?") and cut to TextCapacity characters.
    static QString ShortText(const QString& text)
    {
        return Win1252Codec::toUnicode(Win1252Codec::fromUnicode(text).left(TextCapacity));
    }

    friend bool operator==(const TProjectSettings&, const TProjectSettings&) = default;
};
