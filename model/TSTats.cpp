/*
 * Decodes report placeholders into values and keeps one result parameter for each key that a
 * placeholder or caller names. DecodeParaString takes the text between the brackets and splits it
 * on dots. A two-part GENERAL word goes to generalValue, which reads the testing settings and
 * sample of the last curve in the manager's list. A three-part SERIES word goes to seriesValue,
 * which first adds any unknown key (this refreshes every parameter) and then reads one active
 * curve's value or a statistic over them. Every other shape answers "0".
 */
#include "model/TSTats.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace {

const QString kZeroText = QStringLiteral("0");

// The text strictly between the first "[" and the first "]"; empty for texts of 5 characters
// or fewer and for texts without both brackets in that order.
QString innerText(const QString& p)
{
    // "[A.B]" is exactly 5 characters and answers empty, so the shortest word that can decode is
    // six characters long, such as "[A.BC]".
    if (p.size() <= 5)
        return QString();
    const qsizetype open = p.indexOf(QLatin1Char('['));
    const qsizetype close = p.indexOf(QLatin1Char(']'));
    // A first "]" standing before the first "[", as in "x]y[z", answers empty instead of asking
    // mid for a negative length.
    if (open < 0 || close < 0 || close <= open)
        return QString();
    // Example: "Value [SERIES.FMAX.0] N" has open 6 and close 20, so mid(7, 13) gives
    // "SERIES.FMAX.0".
    return p.mid(open + 1, close - open - 1);
}

// A curve number: optional sign and decimal digits only, within int. Blanks are part of the
// word, so " 0" is not a number.
std::optional<int> curveNumber(const QString& selector)
{
    if (selector.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < selector.size(); ++i) {
        const QChar ch = selector.at(i);
        // A sign counts only at index 0. A lone "+" or "-" passes this loop, but toInt then fails
        // on it.
        const bool sign = i == 0 && (ch == QLatin1Char('-') || ch == QLatin1Char('+'));
        if (!sign && !(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))
            return std::nullopt;
    }
    bool ok = false;
    // toInt also rejects values beyond int. "99999999999" passes the digit loop, answers none here
    // and is then read as a statistic word.
    const int n = selector.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace

TSTats::TSTats(const TSeriesManagerExt* SeriesManager) : FSeriesManager(SeriesManager) {}

TSTats::~TSTats() = default;

void TSTats::addParameter(const QString& PName)
{
    addParameter(PName, 3);
}

void TSTats::addParameter(const QString& PName, int decimals)
{
    auto it = FParams.find(PName);
    if (it == FParams.end())
        it = FParams.emplace(PName, std::make_unique<TParmeter>(PName, FSeriesManager)).first;
    it->second->setFormatString(statFormatForDecimals(decimals));
    // Every call refreshes all parameters, not only the one added or reformatted.
    update();
}

TParmeter* TSTats::Parameter(const QString& PName) const
{
    const auto it = FParams.find(PName);
    return it == FParams.end() ? nullptr : it->second.get();
}

void TSTats::update()
{
    for (auto& [key, param] : FParams)
        param->Refresh();
}

QVariant TSTats::DecodeParaString(const QString& para, QColor& clr)
{
    const QString inner = innerText(para);
    // A text without a readable bracket answers "0" and leaves clr untouched.
    if (inner.isEmpty())
        return kZeroText;
    // A key that contains a dot gives more than three parts and falls through to "0". The word
    // before the first dot is compared case-sensitively.
    const QStringList parts = inner.split(QLatin1Char('.'));
    if (parts.size() == 2 && parts[0] == QLatin1String("GENERAL"))
        return generalValue(parts[1]);
    if (parts.size() == 3 && parts[0] == QLatin1String("SERIES"))
        return seriesValue(parts[1], parts[2], clr);
    return kZeroText;
}

QVariant TSTats::seriesValue(const QString& key, const QString& selector, QColor& clr)
{
    // An empty key names no result: answer as for a key without parameter instead of keeping
    // a nameless parameter for the rest of the run.
    if (key.isEmpty()) {
        clr = NoCurveColor();
        return QVariant(0);
    }
    // A new key is added before the read, so its values exist already for this first placeholder.
    if (!hasParameter(key))
        addParameter(key, 3);
    const TParmeter* param = Parameter(key);

    // "2" picks the third active curve. A negative number is still looked up as a curve number,
    // while "MEAN" or "-" goes to the statistic branch.
    if (const std::optional<int> n = curveNumber(selector)) {
        const TStatValue* v = param ? param->getStatItem(*n) : nullptr;
        if (!v) {
            clr = NoCurveColor();
            return QVariant(0);
        }
        clr = v->Color;
        return v->getValue();
    }

    // Black is set before the null test, so every path of the statistic branch sets clr.
    clr = NoCurveColor();
    if (!param)
        return QVariant(0);
    // The NAME test comes after the parameter is added, so "[SERIES.NAME.MEAN]" leaves a parameter
    // NAME behind and answers "MEAN".
    if (key == QLatin1String("NAME"))
        return selector;
    return param->CalcParamStats(selector);
}

QVariant TSTats::generalValue(const QString& key) const
{
    if (key == QLatin1String("DATE"))
        return QDateTime::currentDateTime();

    // DATE is tested first, so it works without curves. Every other key answers empty text when
    // there is no manager or no curve.
    const TLineSeriesEXT* last = FSeriesManager ? FSeriesManager->LastExtSeries() : nullptr;
    if (!last)
        return QString();
    const TZTestingSettings& ts = *last->InfoCenter()->TestingSettings();
    const TSample& sample = *last->InfoCenter()->Sample();

    if (key == QLatin1String("TESTER"))
        return ts.Tester();
    if (key == QLatin1String("SPEED"))
        return ts.Speed();
    if (key == QLatin1String("FLIMIT"))
        return ts.Flimit();
    if (key == QLatin1String("POSLIMIT"))
        return ts.PosLimit();
    if (key == QLatin1String("F0"))
        return ts.PreLoad();
    if (key == QLatin1String("PART_N"))
        return ts.PartNo();
    if (key == QLatin1String("ORDER_N"))
        return ts.OrderNo();
    if (key == QLatin1String("CUSTOMER"))
        return ts.Customer();
    if (key == QLatin1String("METHOD"))
        return ts.Method();
    if (key == QLatin1String("SAMPLE"))
        return sample.getSampleDescrition();
    if (key == QLatin1String("MATERIAL"))
        return sample.Material();
    if (key == QLatin1String("NOTES"))
        return ts.Notes();
    return QString();
}

QVariant TSTats::EncodeStatsQRY(const QString& parameter, const QString& ResType)
{
    // "None" is matched exactly before upper-casing. "none" becomes "[SERIES.NONE.<RESTYPE>]" and
    // adds a parameter NONE.
    if (parameter == QLatin1String("None"))
        return QVariant(0);
    QColor discarded;
    return DecodeParaString(QStringLiteral("[SERIES.") + parameter.toUpper() + QLatin1Char('.') +
                                ResType.toUpper() + QLatin1Char(']'),
                            discarded);
}

const TStatValue* TSTats::GetParamValueByName(const QString& PName, int idx) const
{
    // Keys are upper-cased only here, so a key added in lower case through addParameter is not
    // found.
    const TParmeter* param = Parameter(PName.toUpper());
    return param ? param->getStatItem(idx) : nullptr;
}
