/*
 * Gives each test a TZPM_Machine that already has an open fake transport attached, and keeps a raw
 * pointer to that transport so tests can reach it after the link owns it. Helpers copy the link's
 * priority and normal send queues into QByteArrayLists for comparison. recordEvents wires every
 * listed event to append its name to events, so a test must call it before driving the link if it
 * wants the events captured.
 */
#pragma once

#include "support/FakeTransport.h"
#include "machine/TZPM_Machine.h"

#include <QByteArrayList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A link with an open fake transport attached, as the port layer leaves it after a
// successful open.
class MachineTest : public ::testing::Test {
protected:
    MachineTest()
    {
        auto t = makeOpenFakeTransport();
        // The pointer is taken before the move, because t holds nothing afterwards; port stays
        // usable only while link keeps the transport.
        port = t.get();
        link.setTransport(std::move(t));
    }

    static QByteArrayList toList(const std::deque<QByteArray>& queue)
    {
        // Front-to-back order is kept, so tests can compare a queue against a QByteArrayList
        // written in sending order.
        return QByteArrayList(queue.begin(), queue.end());
    }
    QByteArrayList prio() const { return toList(link.PriorityQueue()); }
    QByteArrayList normal() const { return toList(link.NormalQueue()); }

    // Records every event by name, in firing order.
    void recordEvents()
    {
        // name always comes from a string literal here, so the captured pointer outlives every
        // handler.
        const auto on = [this](TZPM_Machine::Event& ev, const char* name) {
            ev = [this, name](TZPM_Machine*) { events.emplace_back(name); };
        };
        // Each assignment replaces any handler a test set earlier on that event.
        on(link.OnChangeStatus, "ChangeStatus");
        on(link.OnUpdateStatus2, "UpdateStatus2");
        on(link.OnCurrentDataRecieved, "CurrentDataRecieved");
        on(link.OnCurrentDataReady, "CurrentDataReady");
        on(link.OnTestDataReady, "TestDataReady");
        on(link.OnTestDataReady2, "TestDataReady2");
        on(link.OnEOT_Unit, "EOT_Unit");
        on(link.OnEndOfTest2, "EndOfTest2");
        on(link.OnEOT_Main, "EOT_Main");
        on(link.OnChangeUnits, "ChangeUnits");
        on(link.OnSwPreforce, "SwPreforce");
        on(link.OnExtSignal1, "ExtSignal1");
        on(link.OnExtSignal2, "ExtSignal2");
        on(link.OnCommError, "CommError");
        on(link.OnCycleChange, "CycleChange");
    }

    TZPM_Machine link;
    FakeTransport* port = nullptr;
    // Stays empty until recordEvents has been called and an event fires.
    std::vector<std::string> events;
};
