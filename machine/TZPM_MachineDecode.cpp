// The reply decoder of the machine link: received bytes -> lines -> replies -> state and
// events. Works on the raw bytes of a line with indexes only; every reply reads nothing past
// its own LF, so one damaged or cut reply cannot spill into the next.
#include "machine/TZPM_Machine.h"

#include "machine/ProtocolNumbers.h"
#include "model/IAutoSave.h"
#include "model/UnitCaptions.h"
#include "platform/Prompts.h"
#include "platform/StorableNumbers.h"

#include <climits>
#include <cmath>

namespace {

constexpr char EndOfTestChar = 26;  // Ctrl-Z

// A reply's own bytes: up to and including the first LF, or the whole rest of the line.
std::string_view ownReply(std::string_view rest)
{
    const std::size_t lf = rest.find('\n');
    return lf == std::string_view::npos ? rest : rest.substr(0, lf + 1);
}

// Reads `count` fields of the reply at the front of `rest` and removes what they used.
template <std::size_t N>
void readFields(std::string_view& rest, double (&values)[N], bool dropOneMore = false)
{
    std::string_view own = ownReply(rest);
    const std::size_t length = own.size();
    char separator = 0;
    for (double& v : values)
        v = ReadNumberField(own, separator);
    if (dropOneMore && !own.empty())
        own.remove_prefix(1);
    rest.remove_prefix(length - own.size());
}

bool startsWith(std::string_view rest, char c)
{
    return !rest.empty() && rest.front() == c;
}

}  // namespace

void TZPM_Machine::ReceiveText(const QByteArray& bytes)
{
    ReceiveText(bytes.constData(), std::size_t(bytes.size()));
}

void TZPM_Machine::ReceiveText(const char* data, std::size_t size)
{
    FBytesReceived += size;
    FCollector.receive(data, size);
}

bool TZPM_Machine::decode(std::string_view line)
{
    std::string_view rest = line;
    while (!rest.empty()) {
        const char c = rest.front();
        rest.remove_prefix(1);
        switch (c) {
        case EndOfTestChar:
            endOfTest();
            break;
        case 'A':
        case 'R':
            decodeRecord(rest, c == 'R');
            break;
        case 'B': {
            double v[2];
            readFields(rest, v);
            FBreakForce = v[0];
            FBreakPosition = v[1];
            FisMaxValuesSet = true;
            fire(OnUpdateStatus2);
            break;
        }
        case 'M': {
            double v[2];
            readFields(rest, v, true);
            FMaxForce = v[0];
            FMaxPosition = v[1];
            fire(OnUpdateStatus2);
            break;
        }
        case 'N': {
            double v[1];
            readFields(rest, v);
            FLoadcellNominalLoad = v[0];
            fire(OnUpdateStatus2);
            break;
        }
        case 'D':
            if (startsWith(rest, 'A')) {
                double v[1];
                readFields(rest, v);  // the "A" is dropped by the number reader
                FAutodelta = v[0];
                FAutodeltaIsSet = true;
                fire(OnUpdateStatus2);
            }
            break;
        case 'E':
            setStatusFromReply(StatusIdle);
            break;
        case 'H':
            setStatusFromReply(StatusIdle);
            fire(OnUpdateStatus2);
            break;
        case 'O':
            if (startsWith(rest, 'K')) {
                rest.remove_prefix(1);
                setStatusFromReply(StatusIdle);
                FLodcellNulled = true;
            }
            break;
        case 'T': {
            // The firmware text runs to the LF, or to the end of the line when there is
            // none; its letters are never read as replies.
            const std::size_t lf = rest.find('\n');
            const std::string_view text = lf == std::string_view::npos ? rest : rest.substr(0, lf);
            // A NUL byte is no character of a text: the curves keep the firmware, and the
            // test data files end a text at a NUL.
            FFirmware = StorableNumbers::WithoutNul(QString::fromLatin1(text.data(), qsizetype(text.size())));
            rest.remove_prefix(text.size());
            fire(OnUpdateStatus2);
            break;
        }
        case 'S':
            decodeStatusWord(rest);  // its digits stay and are skipped below
            break;
        case 'U':
            if (rest.empty())
                break;
            if (rest.front() == 'S') {
                double v[1];
                readFields(rest, v);
                FADSpeed = v[0];
                return true;  // the converter-speed reply takes the rest of the line
            }
            if (rest.front() == '0')
                FEnglishUnits = true;
            else if (rest.front() == '1')
                FEnglishUnits = false;
            rest.remove_prefix(1);
            if (FEnglishUnits != FEnglishUnitsOld) {
                FEnglishUnitsOld = FEnglishUnits;
                DoChangeUnits();
            }
            break;
        case 'Q':
            if (startsWith(rest, 'T'))
                rest.remove_prefix(1);
            if (startsWith(rest, 'H'))
                rest.remove_prefix(1);
            break;
        case 'X':
            if (startsWith(rest, 'R'))
                rest.remove_prefix(1);
            if (startsWith(rest, 'A'))
                rest.remove_prefix(1);
            break;
        case 'Z':
            // An external signal turns the rest into a test record.
            if (startsWith(rest, '1')) {
                rest.remove_prefix(1);
                fire(OnExtSignal1);
                decodeRecord(rest, true);
            } else if (startsWith(rest, '2')) {
                rest.remove_prefix(1);
                fire(OnExtSignal2);
                decodeRecord(rest, true);
            }
            break;
        default:
            break;  // unknown byte: skipped
        }
    }
    return true;
}

void TZPM_Machine::setStatusFromReply(int status)
{
    // Offline belongs to the port: stray bytes must not make a closed link look connected.
    if (FMachineStatus == StatusOffline)
        return;
    setMachineStatus(status);
}

void TZPM_Machine::decodeRecord(std::string_view& rest, bool testRecord)
{
    // `rest` starts right after the letter. A record is whole only with its LF and a ";"
    // before it; otherwise only the letter is dropped and the bytes are skipped one by one.
    const std::size_t lf = rest.find('\n');
    if (lf == std::string_view::npos)
        return;
    std::string_view record = rest.substr(0, lf + 1);
    if (record.find(';') == std::string_view::npos)
        return;
    const std::size_t length = record.size();

    char separator = 0;
    const double force = ReadNumberField(record, separator);
    const double position = ReadNumberField(record, separator) - FPosOffset;
    bool hasTime = false, hasExt = false;
    double time = 0, ext = 0;
    if (separator == '@') {
        time = ReadNumberField(record, separator);
        hasTime = true;
    }
    if (separator == ';') {
        ext = ReadNumberField(record, separator);
        hasExt = true;
    }
    if (separator == '@') {
        time = ReadNumberField(record, separator);
        hasTime = true;
    }
    rest.remove_prefix(length - record.size());

    if (testRecord) {
        // A test the machine started on its own (or whose start was not seen) is a test too.
        if (FMotion != Motion::Offline && FMotion != Motion::Test) {
            setMotion(Motion::Test);
            FMotionWritten = true;
            FTestCtime = 0;
        }
        setStatusFromReply(StatusRunning);
        FTestForce = force;
        FTestPosition = position;
        if (FHardwareTimeStampActive) {
            // In stamp mode every test record has its own time: an unstamped one keeps the
            // last stamp of this test, never an older one.
            if (hasTime)
                FTestCtime = time;
            time = FTestCtime;
            hasTime = true;
        }
    }
    FCurrentForce = force;
    FCurrentPosition = position;
    if (hasTime)
        FCtime = time;
    if (hasExt)
        FExtValue = ext;
    FisTestDataActive = testRecord;
    softwareForceLimit();
    fire(OnCurrentDataRecieved);
    if (testRecord) {
        fire(OnTestDataReady);
        fire(OnTestDataReady2);
    } else {
        fire(OnCurrentDataReady);
        if (FSwPreforceActive && std::abs(FCurrentForce) >= std::abs(FSwPreforceValue)) {
            fire(OnSwPreforce);
            FSwInPreforce = true;
        }
    }
}

void TZPM_Machine::decodeStatusWord(std::string_view rest)
{
    // A status reply without its LF was cut short: it leaves the known status as it was.
    const std::size_t lf = rest.find('\n');
    if (lf == std::string_view::npos)
        return;
    const double value = ReadTolerantNumber(rest.substr(0, lf + 1));
    if (!(value >= 0))
        return;  // the machine sends no negative word; its bits would mean nothing
    // Clamped before the conversion: a huge number must not overflow the integer.
    const int word = int(std::nearbyint(std::min(value, double(INT_MAX))));
    FMachineStatusValue = word;
    for (int bit = 0; bit < LedCount; ++bit)
        FLeds[bit] = (word >> bit) & 1;
    noteStatusReply(LedRunning());
    if (word != FMachineStatusValueOld) {
        FMachineStatusValueOld = word;
        fire(OnUpdateStatus2);
    }
}

void TZPM_Machine::endOfTest()
{
    // Once per started test: a stray byte on a noisy line while idle must not return the
    // cross-head or save again.
    if (!TestInProgress())
        return;
    FIsTestFinished = true;
    setStatusFromReply(StatusIdle);
    FInPosition = true;
    endOfTestRouting();
}

void TZPM_Machine::endOfTestRouting()
{
    // The test's motion ends; a move written meanwhile (a return queued right after a stop)
    // is what the machine does next.
    if (FMotion != Motion::Offline) {
        const Motion next = FMotionAfterTest;
        const bool written = FMotionAfterTestWritten;
        setMotion(Motion::Idle);
        setMotion(next);
        FMotionWritten = written;
    }
    // A refusal still shown spoke of the running test; the return question comes next.
    if (FPrompts)
        FPrompts->closeNotice();
    if (FEOT_UnitFlag) {
        fire(OnEOT_Unit);
        // The main window's handler saves for itself: with it routed too, a save here would
        // write the same test twice.
        if (FAutoSave && !FEOT_MainFlag)
            FAutoSave->Save();
    }
    if (FEOT2Flag)
        fire(OnEndOfTest2);
    if (FEOT_MainFlag)
        fire(OnEOT_Main);
    fire(OnUpdateStatus2);
}

void TZPM_Machine::softwareForceLimit()
{
    if (FIsFlimit && FIsSoftwareLimitActive) {
        stop();
        FIsSoftwareLimitActive = false;
    }
}

void TZPM_Machine::DoChangeUnits()
{
    SetUnitCaptions(FEnglishUnits);
    fire(OnChangeUnits);
}
