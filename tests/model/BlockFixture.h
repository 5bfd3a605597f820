#pragma once

#include <QByteArray>
#include <initializer_list>
#include <utility>

// A file block written out by hand: zeros, with the given bytes (hex) at their offsets.
inline QByteArray handWrittenBlock(int size, std::initializer_list<std::pair<int, const char*>> fields)
{
    QByteArray block(size, '\0');
    for (const auto& [offset, hex] : fields)
        block.replace(offset, QByteArray::fromHex(hex).size(), QByteArray::fromHex(hex));
    return block;
}
