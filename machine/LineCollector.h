#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Splits the received byte stream into lines ending in CR and hands each line (without its
// CR) to the line handler, exactly once and in order.
//
// The handler may open a modal window (a question, a dialog) whose event loop delivers more
// bytes: those bytes are only kept while a line is being handled, and their lines follow
// once the handler returns. A line longer than MaxLineLength is dropped whole, up to its CR,
// so a stream without CR cannot grow memory without bound.
class LineCollector {
public:
    static constexpr std::size_t MaxLineLength = 4096;
    using LineHandler = std::function<void(std::string_view)>;

    explicit LineCollector(LineHandler handler);

    void receive(const char* data, std::size_t size);
    // Forgets any partial line and any bytes still waiting (for a closed port).
    void clear();

    bool isHandlingLine() const { return FDraining; }
    // Bytes of a line still waiting for its CR.
    std::size_t partialLineLength() const { return FBuffer.size(); }

private:
    void drain();

    LineHandler FHandler;
    std::string FBuffer;    // unsplit bytes; lines are taken from the front
    std::string FIncoming;  // bytes that arrived while a line was being handled
    bool FDraining = false;
    bool FSkipping = false;  // inside an overlong line: drop everything up to its CR
};
