#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

/// What the two players of a match send each other: a tag letter, and then fields without padding. Numbers
/// take four bytes, little-endian. Positions are in world units, and times in seconds.
namespace vantor::match {

enum class Tag : std::uint8_t {
    LoadingComplete = 'l',
    FirstStart = 'f',   ///< float x, float y
    CheckMaster = 's',  ///< float request time, int highest stage index cleared
    Position = 'p',     ///< float x, float y; the only one that may be lost
    Country = 'c',      ///< two ASCII characters
    WinCount = 'w',     ///< int wins, int losses
    End = 'e',          ///< float finish time
    MapInfo = 'm',      ///< float request time, int uid of the match stage
};

/// The send buffer of one kind of message.
template <Tag MessageTag, class... Fields>
class Packet {
public:
    static constexpr std::size_t length = (1 + ... + sizeof(Fields));

    std::span<const std::uint8_t> write(Fields... fields) {
        [[maybe_unused]] std::uint8_t* next = bytes_.data() + 1;
        (put(next, fields), ...);
        return bytes_;
    }

    /// False when `data` is another kind of message, is too short, or holds a number that is not finite.
    static bool read(std::span<const std::uint8_t> data, Fields&... fields) {
        if (data.size() < length || Tag(data[0]) != MessageTag) return false;
        [[maybe_unused]] const std::uint8_t* next = data.data() + 1;
        return (take(next, fields) && ...);
    }

private:
    template <class Field>
    using Bytes = std::array<std::uint8_t, sizeof(Field)>;
    static_assert(std::endian::native == std::endian::little);

    template <class Field>
    static void put(std::uint8_t*& next, Field field) {
        for (const std::uint8_t byte : std::bit_cast<Bytes<Field>>(field)) *next++ = byte;
    }

    template <class Field>
    static bool take(const std::uint8_t*& next, Field& field) {
        Bytes<Field> bytes;
        for (std::uint8_t& byte : bytes) byte = *next++;
        field = std::bit_cast<Field>(bytes);
        return std::isfinite(field);
    }

    std::array<std::uint8_t, length> bytes_{static_cast<std::uint8_t>(MessageTag)};
};

}  // namespace vantor::match
