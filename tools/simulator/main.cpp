// A stand-in for the testing machine's controller: opens a pseudo-terminal, prints the path
// to connect the program to, and answers until interrupted or until the line is dropped.
#include "MachineSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("utm-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated testing machine on a pseudo-terminal. Prints the terminal's path."));
    parser.addHelpOption();
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Curve to play back (';' separated, decimal comma)."), QStringLiteral("file"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Test records per second, 0 = as fast as possible (default 1000)."), QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption imperial(QStringLiteral("imperial"), QStringLiteral("Report lbf and inch."));
    const QCommandLineOption stamps(QStringLiteral("timestamps"), QStringLiteral("Append machine time stamps from the start."));
    const QCommandLineOption absolute(QStringLiteral("absolute-extensometer"), QStringLiteral("Send the gauge reading, not the elongation."));
    const QCommandLineOption gauge(QStringLiteral("gauge-length"), QStringLiteral("Extensometer gauge length in mm (default 60)."), QStringLiteral("mm"), QStringLiteral("60"));
    const QCommandLineOption noExt(QStringLiteral("no-extensometer"), QStringLiteral("Records without the extensometer field."));
    const QCommandLineOption garbage(QStringLiteral("garbage"), QStringLiteral("Chance (0..1) of a garbage line before each test record."), QStringLiteral("p"), QStringLiteral("0"));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Write test records in two parts at random points."));
    const QCommandLineOption dropAfter(QStringLiteral("drop-after"), QStringLiteral("Close the line after n test records."), QStringLiteral("n"), QStringLiteral("-1"));
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("Length of the synthetic curve (default 20000)."), QStringLiteral("n"), QStringLiteral("20000"));
    const QCommandLineOption moveMs(QStringLiteral("move-ms"), QStringLiteral("How long the return and a move to a position take; a jog then runs until its stop (default 0: at once)."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed for garbage and split points."), QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({csv, rate, imperial, stamps, absolute, gauge, noExt, garbage, split, dropAfter, records, moveMs, seed});
    parser.process(app);

    // Parses an option's text as a double and rejects non-numbers and values below `low` by
    // printing the option's first name and exiting with code 2. For example, "--rate -5" prints
    // "bad value for --rate".
    const auto number = [&](const QCommandLineOption& option, double low) {
        bool ok = false;
        const double v = parser.value(option).toDouble(&ok);
        if (!ok || v < low) {
            std::fprintf(stderr, "utm-simulator: bad value for --%s\n", qPrintable(option.names().constFirst()));
            std::exit(2);
        }
        return v;
    };

    SimulatorOptions options;
    options.csvPath = parser.value(csv);
    // A rate of 0 passes the lower bound.
    options.rate = number(rate, 0);
    options.imperial = parser.isSet(imperial);
    options.timeStamps = parser.isSet(stamps);
    options.absoluteExtensometer = parser.isSet(absolute);
    options.gaugeLength = number(gauge, 0);
    options.extensometer = !parser.isSet(noExt);
    // Values above 1 are clamped, so "--garbage 3" becomes a probability of 1.0.
    options.garbageProbability = std::min(1.0, number(garbage, 0));
    options.splitLines = parser.isSet(split);
    // -1 is the lowest accepted value, and the cast drops any fraction, so 2.7 becomes 2.
    options.dropAfter = static_cast<qint64>(number(dropAfter, -1));
    options.syntheticRecords = static_cast<qint64>(number(records, 0));
    options.seed = static_cast<quint32>(number(seed, 0));
    // Capped at 3600000 ms before the cast, so a large value cannot overflow the int.
    options.moveMs = static_cast<int>(std::min(number(moveMs, 0), 3600000.0));

    MachineSimulator simulator(options);
    // A start failure exits with code 1, distinct from code 2 for a bad option value.
    if (!simulator.start()) {
        std::fprintf(stderr, "utm-simulator: %s\n", qPrintable(simulator.errorString()));
        return 1;
    }
    // Progress goes to stderr, so stdout carries only the terminal path.
    QObject::connect(&simulator, &MachineSimulator::testEnded, [&] {
        std::fprintf(stderr, "test ended after %lld records\n", static_cast<long long>(simulator.recordsSent()));
    });
    // A dropped line ends the event loop, so app.exec() returns and the program exits.
    QObject::connect(&simulator, &MachineSimulator::lineDropped, &app, [&] {
        std::fprintf(stderr, "line dropped after %lld records\n", static_cast<long long>(simulator.recordsSent()));
        QCoreApplication::quit();
    });
    // The flush pushes the path out at once even when stdout is a pipe and therefore
    // block-buffered, so a reading process gets it before the event loop starts.
    std::printf("%s\n", qPrintable(simulator.slavePath()));
    std::fflush(stdout);
    return app.exec();
}
