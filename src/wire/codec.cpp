/*
 * Turns objects into the wire's bytes and back. Encode drives a Writer and Decode a Reader, whose
 * overloads mirror each other, so a change to one needs the same change in the other. Numbers are
 * big-endian, blocks and lists have a count in front, and a Value starts with a type byte. The
 * Reader checks lengths, nesting and the number of values as it goes, and throws at the first
 * breach.
 */
#include "wire/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace wire {
namespace {

constexpr std::uint8_t kObjectType = 18;
constexpr std::uint8_t kTextType = 20;
// Text is the last alternative and travels as type 20; the others travel as their index, so the
// order of the variant is part of the wire format.
constexpr std::size_t kTextIndex = std::variant_size_v<Value::Variant> - 1;

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// Turns the bytes of a number from the machine's order into the wire's, or back.
template <std::size_t N>
std::array<std::uint8_t, N> BigEndian(std::array<std::uint8_t, N> bytes) {
  // Reversal undoes itself, so one function serves both ways: a 16-bit 258 is held as 2, 1 on a
  // little-endian machine and travels as 1, 2.
  if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

// Appends values to a buffer.
class Writer {
 public:
  base::Bytes Take() { return std::move(out); }

  void Write(std::monostate) {}
  void Write(bool flag) { out.push_back(flag); }
  template <Number T>
  void Write(T number) {
    Append(BigEndian(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number)));
  }
  // The string "hi" becomes 0, 2, 'h', 'i'; as a Text its count would take four bytes.
  void Write(const std::string& text) { WriteBlock<std::uint16_t>(base::AsBytes(text)); }
  void Write(const Text& text) { WriteBlock<std::uint32_t>(base::AsBytes(text.utf8)); }
  void Write(const base::Bytes& bytes) { WriteBlock<std::uint32_t>(bytes); }
  template <class T>
  void Write(const std::vector<T>& list) {
    WriteCount<std::uint16_t>(list.size());
    for (const T& element : list) Write(element);
  }
  void Write(const Object& object) { Write(object.Entries()); }
  void Write(const Object::Entry& entry) {
    Write(entry.key);
    Write(entry.value);
  }
  void Write(const Value& value) {
    Write(value.Is<Text>() ? kTextType : static_cast<std::uint8_t>(value.Content().index()));
    std::visit([this](const auto& held) { Write(held); }, value.Content());
  }

 private:
  template <class Count>
  void WriteCount(std::size_t count) {
    // A plain cast would wrap: for a 16-bit count, 70000 would go out as 4464 and the receiver
    // would lose its place.
    if (!std::in_range<Count>(count)) throw Error(fmt::format("a count of {} is too big to send", count));
    Write(static_cast<Count>(count));
  }
  template <class Count>
  void WriteBlock(base::ByteView bytes) {
    WriteCount<Count>(bytes.size());
    Append(bytes);
  }
  void Append(base::ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

  base::Bytes out;
};

// Takes values off the front of a buffer. Lists grow as their elements arrive, so a count reserves nothing.
class Reader {
 public:
  Reader(base::ByteView bytes, std::size_t maxValues) : rest(bytes), valuesLeft(maxValues) {}

  bool AtEnd() const { return rest.empty(); }

  template <class T>
  T Next() {
    T value{};
    Read(value);
    return value;
  }

 private:
  void Read(std::monostate&) {}
  void Read(bool& flag) { flag = Take(1)[0] != 0; }
  template <Number T>
  void Read(T& number) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    std::copy_n(Take(sizeof(T)).begin(), sizeof(T), bytes.begin());
    number = std::bit_cast<T>(BigEndian(bytes));
  }
  void Read(std::string& text) { text = base::AsText(Take(Next<std::uint16_t>())); }
  void Read(Text& text) { text.utf8 = base::AsText(Take(Next<std::uint32_t>())); }
  void Read(base::Bytes& bytes) {
    const base::ByteView taken = Take(Next<std::uint32_t>());
    bytes.assign(taken.begin(), taken.end());
  }
  template <class T>
  void Read(std::vector<T>& list) {
    // Objects pass through here too, as lists of entries. The outermost is level 1, so level 16
    // still passes and level 17 throws, which bounds the recursion.
    if (++depth > kMaxDepth) throw Error("values are nested too deep");
    for (int left = Next<std::uint16_t>(); left > 0; --left) {
      // A typed value counts itself.
      if constexpr (!std::same_as<T, Value> && !std::same_as<T, Object::Entry>) CountValue();
      list.push_back(Next<T>());
    }
    --depth;
  }
  void Read(Object& object) { object = Object::FromEntries(Next<std::vector<Object::Entry>>()); }
  void Read(Object::Entry& entry) {
    Read(entry.key);
    Read(entry.value);
  }
  void Read(Value& value) {
    CountValue();
    value = NextOfType(Next<std::uint8_t>());
  }

  // Each value costs memory and time well beyond its bytes: a null takes one byte on the wire.
  void CountValue() {
    // An array of three numbers costs four: one for itself and one for each element. With a limit
    // of 4, the fifth call finds zero left and throws.
    if (valuesLeft-- == 0) throw Error("a message holds too many values");
  }

  template <std::size_t Index = 0>
  Value NextOfType(std::uint8_t type) {
    if constexpr (Index == kTextIndex) {
      if (type != kTextType) throw Error(fmt::format("unknown type {}", type));
      return Next<Text>();
    } else {
      // The type is known only at run time, so it is compared with one index after another: 3
      // passes over 0, 1 and 2, then reads alternative 3.
      if (type != Index) return NextOfType<Index + 1>(type);
      return Next<std::variant_alternative_t<Index, Value::Variant>>();
    }
  }

  base::ByteView Take(std::size_t count) {
    // Bytes are read only through here, so this check covers them all. It must come before the
    // split, because subspan past the end is undefined.
    if (count > rest.size()) throw Error("a value runs past the end of its frame");
    return std::exchange(rest, rest.subspan(count)).first(count);
  }

  base::ByteView rest;
  std::size_t valuesLeft;
  int depth = 0;
};

}  // namespace

base::Bytes Encode(const Object& object) {
  Writer writer;
  // An empty object comes out as 18, 0, 0: the type, then a 16-bit count.
  writer.Write(kObjectType);
  writer.Write(object);
  return writer.Take();
}

Object Decode(base::ByteView bytes, std::size_t maxValues) {
  Reader reader(bytes, maxValues);
  if (reader.Next<std::uint8_t>() != kObjectType) throw Error("the frame holds no object");
  auto object = reader.Next<Object>();
  if (!reader.AtEnd()) throw Error("the frame goes on after its object");
  return object;
}

}  // namespace wire
