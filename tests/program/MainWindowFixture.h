#pragma once

#include "app/Localizer.h"
#include "app/TSoftwareOptions.h"
#include "app/Tmain.h"
#include "testtypes/TestTypes.h"
#include "machine/IPortChooser.h"
#include "machine/TZPM_Machine.h"

#include "support/FakeTestWindow.h"
#include "support/FakeTransport.h"
#include "support/ScriptedPrompts.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A fake transport whose writes also land in a log that outlives it (the machine link frees
// its transport when it closes the port).
class LoggedTransport : public FakeTransport {
public:
    explicit LoggedTransport(std::shared_ptr<QByteArrayList> log) : FLog(std::move(log)) {}
    bool write(const QByteArray& bytes) override
    {
        const bool ok = FakeTransport::write(bytes);
        if (ok)
            FLog->append(bytes);
        return ok;
    }

private:
    std::shared_ptr<QByteArrayList> FLog;
};

// The port chooser of the tests: counts its questions and runs a hook while it is "shown".
class ScriptedPortChooser : public IPortChooser {
public:
    int asked = 0;
    bool answer = false;
    QString pickName;
    qint32 pickBaud = 0;
    std::function<void()> whileShown;

    bool choose(QString& devName, qint32& baud) override
    {
        ++asked;
        if (whileShown)
            whileShown();
        if (!answer)
            return false;
        devName = pickName;
        baud = pickBaud;
        return true;
    }
};

// A test window of the tests that notes what the machine link held when it was handed over.
class ProbeWindow : public FakeTestWindow {
public:
    using FakeTestWindow::FakeTestWindow;
    int seenV0 = -1;
    bool seenAutoreturn = false;
    void setZPMmachine(TZPM_Machine* m) override
    {
        FakeTestWindow::setZPMmachine(m);
        if (m) {
            seenV0 = m->OptionV0();
            seenAutoreturn = m->Autoreturn();
        }
    }
};

// The real main window on a temporary program folder, fake transports, scripted prompts and
// chooser, and probe test windows logging into one list.
struct MainWindowFixture : ::testing::Test {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ScriptedPortChooser chooser;
    FakeTestWindow::Log log = std::make_shared<QStringList>();
    std::vector<ProbeWindow*> windows;  // every window made (not owned; only the last lives)
    std::shared_ptr<QByteArrayList> written = std::make_shared<QByteArrayList>();
    std::vector<LoggedTransport*> transports;  // every transport made (only the last lives)
    bool portOpens = true;
    std::unique_ptr<Localizer> localizer;
    std::unique_ptr<Tmain> window;

    QString optionsFolder() const { return folder.path() + QStringLiteral("/options"); }
    QString optionsFile() const { return optionsFolder() + QStringLiteral("/options.json"); }

    // Option keys with their values as texts, as options.json holds them.
    static QJsonObject keys(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        QJsonObject o;
        for (const auto& [k, v] : list)
            o.insert(QString::fromLatin1(k), QString::fromLatin1(v));
        return o;
    }

    // Writes options.json with these keys (values as the file holds them: texts).
    void writeOptions(const QJsonObject& keys) const
    {
        QDir().mkpath(optionsFolder());
        QFile file(optionsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QJsonObject root;
        root.insert(QStringLiteral("Options"), QJsonArray{keys});
        file.write(QJsonDocument(root).toJson());
    }
    // A key of the stored options.json.
    QString storedOption(const QString& key) const
    {
        QFile file(optionsFile());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        return root.value(QStringLiteral("Options")).toArray().at(0).toObject().value(key).toVariant().toString();
    }

    Tmain::Dependencies dependencies()
    {
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.optionsFolder = optionsFolder();
        deps.prompts = &prompts;
        deps.portChooser = &chooser;
        deps.transportFactory = [this]() -> std::unique_ptr<Transport> {
            auto t = std::make_unique<LoggedTransport>(written);
            t->openSucceeds = portOpens;
            transports.push_back(t.get());
            return t;
        };
        deps.testTypes = BuildTestTypeTable();
        deps.testWindowFactory = [this](TTestType type) -> ITest* {
            auto* w = new ProbeWindow(log, QStringLiteral("Type%1").arg(int(type)));
            windows.push_back(w);
            return w;
        };
        localizer = std::make_unique<Localizer>(folder.path() + QStringLiteral("/lang"));
        deps.localizer = localizer.get();
        return deps;
    }

    void build() { window = std::make_unique<Tmain>(dependencies()); }

    TZPM_Machine& link() { return *window->MachineLink(); }
    TSoftwareOptions& options() { return *window->SoftwareOptions(); }
};
