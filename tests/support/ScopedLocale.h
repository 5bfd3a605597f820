#pragma once

#include <QLocale>

// Switches the default locale for one scope (the number formats follow QLocale()).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& l) : FOld(QLocale()) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(FOld); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale FOld;
};
