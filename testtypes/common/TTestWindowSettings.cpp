/*
 * Reads and writes the window's settings file through a list of settings keys. Each key is a
 * section/key pair with a load callback and an optional save callback, bound to a widget or to the
 * test sample. SettingsKeys joins the machine set-points, sample fields and project fields in a
 * fixed order. LoadSettings and SaveSettings walk that list with the sample switched to metric,
 * then handle the chart's two axis lists and their selected indexes separately. Axis lists use
 * either the ListToCombo/ComboToList format or, when the frame asks for delimited lists, the
 * quoting split and join defined below. After loading, captions and set-points are converted to
 * the machine's units.
 */
#include "testtypes/common/TTestWindowBase.h"

// The frame's settings file: the keys of a window's table in file order, the sample section,
// the project fields and the chart's axis lists.

#include "app/FormUnits.h"
#include "machine/TZPM_Machine.h"
#include "model/TSample.h"
#include "model/TextUtils.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtDebug>

// Load reads the text with def as the fallback. Save is bound only when written is true, so such a
// key is read but never written back. Both callbacks use the widget pointer captured here each
// time they run.
SettingsKey TTestWindowBase::TextKey(QLineEdit* edit, const QString& section, const QString& key,
                                     const QString& def, bool written) const
{
    SettingsKey k{section, key, nullptr, nullptr};
    k.Load = [edit, def](const IniFile& ini, const SettingsKey& self) {
        edit->setText(ini.ReadString(self.Section, self.Key, def));
    };
    if (written)
        k.Save = [edit](IniFile& ini, const SettingsKey& self) { ini.WriteString(self.Section, self.Key, edit->text()); };
    return k;
}

SettingsKey TTestWindowBase::NumberKey(NumberEdit* edit, const QString& section, const QString& key,
                                       const QString& def, bool written) const
{
    // Keeps TextKey's plain-text Save and replaces only Load, so the value written is the edit's
    // text as shown.
    SettingsKey k = TextKey(edit, section, key, def, written);
    k.Load = [edit, def](const IniFile& ini, const SettingsKey& self) {
        // A damaged or hand-edited value never becomes a set-point: the default stands in.
        edit->setText(ini.ReadString(self.Section, self.Key, def));
        if (!edit->IsAcceptable())
            edit->setText(def);
    };
    return k;
}

SettingsKey TTestWindowBase::SetPointKey(NumberEdit* edit, const QString& section, const QString& key,
                                         const QString& def, bool written) const
{
    // Keeps NumberKey's checking Load and writes through SetPointTextForFile, which is why this is
    // captured. With written false, Save stays null as TextKey left it.
    SettingsKey k = NumberKey(edit, section, key, def, written);
    if (written)
        k.Save = [this, edit](IniFile& ini, const SettingsKey& self) {
            ini.WriteString(self.Section, self.Key, SetPointTextForFile(edit));
        };
    return k;
}

// Both callbacks are always set, so every check box key is read and written.
SettingsKey TTestWindowBase::CheckKey(QCheckBox* box, const QString& section, const QString& key, bool def) const
{
    return SettingsKey{section, key,
                       [box, def](const IniFile& ini, const SettingsKey& self) {
                           box->setChecked(ini.ReadBool(self.Section, self.Key, def));
                       },
                       [box](IniFile& ini, const SettingsKey& self) {
                           ini.WriteBool(self.Section, self.Key, box->isChecked());
                       }};
}

SettingsKey TTestWindowBase::IndexKey(QComboBox* combo, const QString& section, const QString& key, int def) const
{
    return SettingsKey{section, key,
                       [combo, def](const IniFile& ini, const SettingsKey& self) {
                           const int index = ini.ReadInteger(self.Section, self.Key, def);
                           // An index outside the list, for example 7 for a three-item combo or
                           // -1, falls back to def; def itself is not range-checked.
                           combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : def);
                       },
                       [combo](IniFile& ini, const SettingsKey& self) {
                           ini.WriteInteger(self.Section, self.Key, combo->currentIndex());
                       }};
}

SettingsKey TTestWindowBase::SampleSizeKey(const QString& key, double (TSample::*get)() const,
                                           void (TSample::*set)(double), const QString& def) const
{
    // The sample pointer is taken when the key is built. SettingsKeys builds fresh keys on each
    // load and save, so they always use the current sample object.
    TSample* sample = FTestSample.get();
    // The getter and setter member pointers let this one helper serve all five size fields.
    return SettingsKey{QStringLiteral("SAMPLE"), key,
                       [sample, set, def](const IniFile& ini, const SettingsKey& self) {
                           (sample->*set)(TextToFloat(ini.ReadString(self.Section, self.Key, def)));
                       },
                       [sample, get](IniFile& ini, const SettingsKey& self) {
                           // Written as the shortest display text of the value; on load,
                           // TextToFloat parses it back.
                           ini.WriteString(self.Section, self.Key, DisplayShortest((sample->*get)()));
                       }};
}

QList<SettingsKey> TTestWindowBase::MachineKeys() const
{
    const QString t = QStringLiteral("TEST");
    QList<SettingsKey> keys;
    // A set-point key exists only when its edit does, so a window without, say, a delta field
    // neither reads nor writes DELTA.
    if (FISpeed)
        keys << SetPointKey(FISpeed, t, QStringLiteral("SPEED"), QStringLiteral("100"));
    if (FIFl)
        keys << SetPointKey(FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100"));
    if (FIF0)
        keys << SetPointKey(FIF0, t, QStringLiteral("F0"), QStringLiteral("0"));
    if (FIWay)
        keys << SetPointKey(FIWay, t, QStringLiteral("WAY"), QStringLiteral("15"));
    if (FIDelta)
        keys << SetPointKey(FIDelta, t, QStringLiteral("DELTA"), QStringLiteral("10"));
    return keys;
}

SettingsKey TTestWindowBase::SampleMaterialKey() const
{
    TSample* sample = FTestSample.get();
    return SettingsKey{QStringLiteral("SAMPLE"), QStringLiteral("EMATERIAL"),
                       [sample](const IniFile& ini, const SettingsKey& self) {
                           // A missing key gives an empty material.
                           sample->setMaterial(ini.ReadString(self.Section, self.Key, QString()));
                       },
                       [sample](IniFile& ini, const SettingsKey& self) {
                           ini.WriteString(self.Section, self.Key, sample->Material());
                       }};
}

SettingsKey TTestWindowBase::SampleShapeKey() const
{
    TSample* sample = FTestSample.get();
    return SettingsKey{QStringLiteral("SAMPLE"), QStringLiteral("SHAPE"),
                       [sample](const IniFile& ini, const SettingsKey& self) {
                           // A code no profile defines (a damaged or foreign file) reads as an
                           // entered area, so the stored area "S" is kept.
                           const int shape = ini.ReadInteger(self.Section, self.Key, TSample::kRectangular);
                           sample->setSampleType(TSample::IsKnownSampleType(shape) ? shape
                                                                                  : int(TSample::kCustomArea));
                       },
                       [sample](IniFile& ini, const SettingsKey& self) {
                           ini.WriteInteger(self.Section, self.Key, sample->SampleType());
                       }};
}

QList<SettingsKey> TTestWindowBase::SampleDigitsKeys() const
{
    TSample* sample = FTestSample.get();
    const QString s = QStringLiteral("SAMPLE");
    // Both digit keys have a null Save: they are read with defaults of 2 (metric) and 4 (imperial)
    // but SaveSettings never writes them.
    return {SettingsKey{s, QStringLiteral("DIGITS_M"),
                        [sample](const IniFile& ini, const SettingsKey& self) {
                            sample->setpMetric(ini.ReadInteger(self.Section, self.Key, 2));
                        },
                        nullptr},
            SettingsKey{s, QStringLiteral("DIGITS_I"),
                        [sample](const IniFile& ini, const SettingsKey& self) {
                            sample->setpImperial(ini.ReadInteger(self.Section, self.Key, 4));
                        },
                        nullptr}};
}

QList<SettingsKey> TTestWindowBase::SampleKeys() const
{
    // List order is load and write order: material, shape, the two digit counts, then the five
    // sizes.
    return QList<SettingsKey>{SampleMaterialKey(), SampleShapeKey()} + SampleDigitsKeys()
           + QList<SettingsKey>{
               SampleSizeKey(QStringLiteral("S"), &TSample::Area, &TSample::setArea, QStringLiteral("100")),
               SampleSizeKey(QStringLiteral("L"), &TSample::Length, &TSample::setLength, QStringLiteral("100")),
               SampleSizeKey(QStringLiteral("W"), &TSample::Width, &TSample::setWidth, QStringLiteral("50")),
               SampleSizeKey(QStringLiteral("B"), &TSample::Thickness, &TSample::setThickness, QStringLiteral("3")),
               SampleSizeKey(QStringLiteral("D"), &TSample::Diameter, &TSample::setDiameter, QStringLiteral("3"))};
}

QList<SettingsKey> TTestWindowBase::ProjectKeys(const QStringList& names) const
{
    const QString p = QStringLiteral("PROJECT");
    // Edits pair with names by position. The loop stops at five or at the length of names,
    // whichever is smaller, so a shorter names list leaves the trailing fields out. Only the
    // method field has a default (DefaultMethod); the others default to empty. The const_cast is
    // needed because this method is const.
    const QLineEdit* edits[] = {EPartNo, EOrderNo, EMethod, ETester, ECustomer};
    QList<SettingsKey> keys;
    for (int i = 0; i < 5 && i < names.size(); ++i)
        keys << TextKey(const_cast<QLineEdit*>(edits[i]), p, names[i], edits[i] == EMethod ? DefaultMethod() : QString());
    return keys;
}

QList<SettingsKey> TTestWindowBase::SettingsKeys() const
{
    // The project key names are written exactly as spelled here, including the mixed-case
    // "Method".
    return MachineKeys() + SampleKeys()
           + ProjectKeys({QStringLiteral("PART"), QStringLiteral("ORDER"), QStringLiteral("Method"),
                          QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
}

// The match is exact and case-sensitive, so "fra" or an unknown code gets the English text.
QString TTestWindowBase::ByLanguage(const QString& lang, const QString& english, const QString& french,
                                    const QString& german)
{
    if (lang == QLatin1String("FRA"))
        return french;
    if (lang == QLatin1String("DEU"))
        return german;
    // English, and any language without lists of its own.
    return english;
}

QString TTestWindowBase::DefaultLeftList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Load [N]; Stress [N/mm2]"),
                      QStringLiteral("Charge [N]; Contrainte [N/mm2]"),
                      QStringLiteral("Kraft [N]; Spannung [N/mm2]"));
}

QString TTestWindowBase::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm];Way [mm*];Way [%];Time[sec]"),
                      QStringLiteral("Déplacement [mm];Déplacement [mm*];Déformation [%];Temps[sec]"),
                      QStringLiteral("Weg [mm];Weg [mm*];Weg [%];Zeit [sec]"));
}

void TTestWindowBase::LoadSettings(const QString& fileName)
{
    // An empty name means the default settings file, here and in SaveSettings.
    const IniFile ini(fileName.isEmpty() ? DefaultSettingsFile() : fileName);
    FProfileName = ini.ReadString(QStringLiteral("TEST"), QStringLiteral("PROFILE"), QStringLiteral("Default"));
    FSetPointsEnglish = false;  // the file holds metric set-points
    // Sizes are stored in mm and mm² whatever units the sample shows.
    TSample& sample = *FTestSample;
    // The sample's unit flag is saved, forced to metric while the keys load, and restored
    // afterwards. This way the stored sizes are taken as mm and mm² even in an imperial session.
    const bool english = sample.EnglishUnits();
    sample.setEnglishUnits(false);
    for (const SettingsKey& k : SettingsKeys())
        if (k.Load)
            k.Load(ini, k);
    sample.setEnglishUnits(english);

    const QString c = QStringLiteral("COORDS");
    const QString lang = Lang();
    // Records which language the loaded axis lists belong to.
    FAxisListsLang = lang;
    // A missing list key gives the built-in list for the current language.
    loadAxisList(CBLeft, ini.ReadString(c, QStringLiteral("LEFTLIST"), DefaultLeftList(lang)));
    loadAxisList(CBBottom, ini.ReadString(c, QStringLiteral("BOTTOMLIST"), DefaultBottomList(lang)));
    // A stored index beyond the list (a shortened list) falls back to the first item, so an
    // axis always has a caption.
    const auto select = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    };
    select(CBLeft, ini.ReadInteger(c, QStringLiteral("LEFT"), 0));
    select(CBBottom, ini.ReadInteger(c, QStringLiteral("BOTTOM"), 0));
    // Captions and set-points follow the units the machine works in, whatever units the file
    // was saved under: a file written in an imperial session gives metric captions once the
    // machine reports metric again.
    const bool machineEnglish = UnitsEnglish();
    // Under imperial units the form's units are converted, with the widgets from KeptUnitWidgets
    // passed along. Under metric only the two axis combos have their captions converted.
    if (machineEnglish) {
        ConvertFormUnits(this, KeptUnitWidgets());
    } else {
        ConvertComboUnits(CBLeft);
        ConvertComboUnits(CBBottom);
    }
    // Runs after all keys have loaded, so the set-point edits already hold their metric file
    // values when their units are set.
    setSetPointUnits(machineEnglish);
    FillSampleList();
    watchNumberEdits();
}

void TTestWindowBase::SaveSettings(const QString& fileName)
{
    IniFile ini(fileName.isEmpty() ? DefaultSettingsFile() : fileName);
    // Only a named save, and only when NamedSaveSetsProfile allows it, renames the profile. The
    // new name is the file name without its directory, passed through RemoveFileExt. Saving to the
    // default file keeps the current profile name.
    if (!fileName.isEmpty() && NamedSaveSetsProfile())
        FProfileName = RemoveFileExt(QFileInfo(fileName).fileName());
    TSample& sample = *FTestSample;
    const bool english = sample.EnglishUnits();
    sample.setEnglishUnits(false);

    // The profile is written first, under TEST, beside the machine set-points.
    ini.WriteString(QStringLiteral("TEST"), QStringLiteral("PROFILE"), FProfileName);
    // Set-points are stored metric, as the sample is, so the file means the same under
    // either unit system.
    for (const SettingsKey& k : SettingsKeys())
        if (k.Save)
            k.Save(ini, k);

    const QString c = QStringLiteral("COORDS");
    // Both lists are written in the same format that loadAxisList reads, chosen by
    // FFrame.DelimitedAxisLists.
    ini.WriteString(c, QStringLiteral("LEFTLIST"), axisListText(CBLeft));
    ini.WriteString(c, QStringLiteral("BOTTOMLIST"), axisListText(CBBottom));
    ini.WriteInteger(c, QStringLiteral("LEFT"), CBLeft->currentIndex());
    ini.WriteInteger(c, QStringLiteral("BOTTOM"), CBBottom->currentIndex());

    // On failure the user sees the file name and the IniFile's last error. The sample's units are
    // restored in either case.
    if (!ini.UpdateFile()) {
        ShowMessage(tr("Error"),
                    tr("The settings file %1 could not be written: %2").arg(ini.FileName(), ini.LastError()),
                    PromptIcon::Error);
    }
    // With a machine attached and no metric-only sample, the sample takes the machine's units
    // instead of the flag it had before the save; otherwise the earlier flag returns.
    sample.setEnglishUnits(FMachine && !FFrame.MetricSample ? FMachine->EnglishUnits() : english);
}

namespace {

// The separators of a delimited axis list: ";", and "," of lists written by older versions.
bool isListSeparator(QChar ch)
{
    return ch == QLatin1Char(';') || ch == QLatin1Char(',');
}

// The items of a delimited axis list. A quote that opens an item runs to its closing quote
// (a doubled quote inside stands for one), so the item may hold ";" or ","; any other quote is
// dropped, as older versions wrote and read them. A quote that never closes opens no item:
// the rest is read as an old list. Empty and blank items are left out.
QStringList splitDelimitedList(const QString& text)
{
    QStringList items;
    QString current;
    // Drops empty and blank items, but a kept item keeps its surrounding spaces. For example, "a;
    // b" gives "a" and " b".
    const auto flush = [&] {
        if (!current.trimmed().isEmpty())
            items << current;
        current.clear();
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = text.at(i);
        // A quote opens a quoted item only at the start of an item. Example: a;"b;c";d yields a,
        // b;c and d, because the ';' inside the quotes goes into the item.
        if (ch == QLatin1Char('"') && current.isEmpty()) {
            QString quoted;
            qsizetype j = i + 1;
            bool closed = false;
            for (; j < n; ++j) {
                if (text.at(j) != QLatin1Char('"')) {
                    quoted += text.at(j);
                } else if (j + 1 < n && text.at(j + 1) == QLatin1Char('"')) {
                    quoted += QLatin1Char('"');
                    ++j;
                } else {
                    closed = true;
                    break;
                }
            }
            // Text after the closing quote, up to the next separator, is appended to the item:
            // "ab"c;d yields abc and d.
            if (closed) {
                current = quoted;
                i = j + 1;
                continue;
            }
            // Example: "a;b with no closing quote yields a and b.
            ++i;  // an unclosed quote: dropped, the rest read as an old list
            continue;
        }
        if (isListSeparator(ch))
            flush();
        else if (ch != QLatin1Char('"'))
            current += ch;
        ++i;
    }
    flush();
    return items;
}

}  // namespace

void TTestWindowBase::loadAxisList(QComboBox* combo, const QString& text)
{
    // Without delimited lists, both directions use the ListToCombo/ComboToList format.
    if (!FFrame.DelimitedAxisLists) {
        ListToCombo(combo, text);
        return;
    }
    // Cleared first, so the file's list replaces the combo's items instead of adding to them.
    combo->clear();
    combo->addItems(splitDelimitedList(text));
}

QString TTestWindowBase::axisListText(const QComboBox* combo) const
{
    if (!FFrame.DelimitedAxisLists)
        return ComboToList(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        QString item = combo->itemText(i);
        // Only an item holding a quote, ';' or ',' is quoted, with its quotes doubled, so
        // splitDelimitedList reads it back unchanged. For example, a;b is written as "a;b" and 5"
        // gap as "5"" gap".
        if (item.contains(QLatin1Char('"')) || item.contains(QLatin1Char(';')) || item.contains(QLatin1Char(',')))
            item = QLatin1Char('"') + item.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        items << item;
    }
    // Items are always joined with ';'; a ',' only matters when reading older lists.
    return items.join(QLatin1Char(';'));
}

