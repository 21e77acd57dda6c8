/*
 * Damages a server reply in place and returns a trail of what was touched. MangleReply settles
 * whether the reply must keep its shape, then lets one Mangler descend through objects, lists,
 * JSON texts and packed bytes. The Odd overloads return a changed copy, which the Mangle methods
 * put back, while the trail grows in path on the way down.
 */
#include "reply_mangler.h"

#include <limits>

#include "core/records/byte_converter.h"
#include "wire/frame.h"

namespace {

using base::Json;
template <class T>
using Limits = std::numeric_limits<T>;

constexpr int kOddInts[] = {
    0, -1, 1, 2, 3, 7, 13, 100, -1000, 1'000'000, Limits<int>::max(), Limits<int>::min()};
// The edges of 64 bits and their neighbours, and the first numbers past 32 bits, for fields that hold them.
constexpr std::int64_t kOddLongs[] = {Limits<std::int64_t>::max(),
                                      Limits<std::int64_t>::max() - 1,
                                      Limits<std::int64_t>::min(),
                                      Limits<std::int64_t>::min() + 1,
                                      std::int64_t{Limits<int>::max()} + 1,
                                      std::int64_t{Limits<int>::min()} - 1,
                                      -1,
                                      0};
constexpr float kOddFloats[] = {
    0, -1, 1e-30f, 1000, -1e9f, Limits<float>::max(), Limits<float>::infinity(), Limits<float>::quiet_NaN()};
constexpr const char* kOddTexts[] = {"",       " ",    "-1",    "99999999999999999999", "{}",      "[]",
                                     "[null]", "null", "{0} {", "<sprite=99><b",        "../../x", "a_b,c:d",
                                     "梅西"};

// One instance serves one reply: keepsShape holds for all its rounds, and path collects them.
class Mangler {
 public:
  Mangler(base::Random& random, bool keepsShape) : random(random), keepsShape(keepsShape) {}

  // Changes one entry. When the shape may change, 20% are removed, 16% get a value of any type and
  // 64% an odd value of their own type.
  void Mangle(wire::Object& object) {
    if (object.Size() == 0) return;
    auto [key, value] = PickEntry(object);
    path += '/' + key;
    if (Reshapes(0.2f)) return object.Remove(key);
    object.Put(key, Reshapes(0.2f) ? OfAnyType() : Mangled(value));
  }

  std::string path;

 private:
  // Removals and deliberate changes of type ask here first, so keepsShape rules them out in one
  // place.
  bool Reshapes(float chance) { return !keepsShape && random.Chance(chance); }

  // Documents hold far more values than the keys beside them, and so are picked more often.
  wire::Object::Entry PickEntry(const wire::Object& object) {
    // Finds the first packed or JSON object entry. A text that starts with '[' does not count
    // here, though Odd still parses it when picked.
    const auto document = std::ranges::find_if(object.Entries(), [](const wire::Object::Entry& entry) {
      const wire::Value& value = entry.value;
      return value.Is<base::Bytes>() || (value.Is<std::string>() && value.As<std::string>().starts_with('{'));
    });
    return document != object.Entries().end() && random.Chance(0.85f) ? *document
                                                                      : random.Pick(object.Entries());
  }

  wire::Value OfAnyType() {
    const wire::Value values[] = {{},
                                  true,
                                  Odd(0),
                                  Odd(0.0f),
                                  Odd(std::string()),
                                  std::int64_t{1} << 40,
                                  base::Bytes{1, 2},
                                  wire::Array{},
                                  wire::Object{}};
    return random.Pick(values);
  }

  wire::Value Mangled(const wire::Value& value) {
    // Wrapping the result in wire::Value gives every alternative the same return type, which
    // std::visit requires.
    return std::visit([this](const auto& content) { return wire::Value(Odd(content)); }, value.Content());
  }

  // bool and 64-bit integers are tested before std::integral, which would match them too. A type
  // with no case here comes back unchanged.
  template <class T>
  T Odd(T value) {
    if constexpr (std::same_as<T, bool>)
      return !value;
    else if constexpr (std::same_as<T, std::int64_t>)
      return random.Chance(0.5f) ? random.Pick(kOddLongs) : Odd(0);
    else if constexpr (std::integral<T>)
      return static_cast<T>(random.Pick(kOddInts));
    else if constexpr (std::floating_point<T>)
      return random.Pick(kOddFloats);
    else
      return value;
  }

  template <class T>
  std::vector<T> Odd(std::vector<T> list) {
    // Half the lists, and all empty ones, get a new length of 0 to 39, cut short or padded with
    // default elements. The others get one odd element.
    if (list.empty() || random.Chance(0.5f)) {
      list.resize(random.Range(0, 40));
    } else {
      const int index = random.Range(0, static_cast<int>(list.size()));
      // The T(...) makes a real element even where the list hands out a proxy, as
      // std::vector<bool> does.
      list[index] = Odd(T(list[index]));
    }
    return list;
  }

  wire::Value Odd(const wire::Value& value) { return Mangled(value); }
  wire::Text Odd(const wire::Text& text) { return {Odd(text.utf8)}; }

  wire::Object Odd(wire::Object object) {
    Mangle(object);
    return object;
  }

  std::string Odd(const std::string& text) {
    // Text that is not JSON yields a discarded value instead of an exception. That, or a bare
    // value such as 42, is replaced by an odd text.
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_structured() || Reshapes(0.1f)) return random.Pick(kOddTexts);
    Mangle(document);
    return document.dump();
  }

  base::Bytes Odd(base::Bytes bytes) {
    // Packed text is changed inside and packed again, so that it still unpacks. Bytes that do not
    // unpack within the limit lose their second half.
    const auto text = base::Decompress(bytes, base::Packing::Gzip, ByteConverter::kMaxUnpackedSize);
    if (text)
      return base::Compress(base::AsBytes(Odd(std::string(base::AsText(*text)))), base::Packing::Gzip);
    bytes.resize(bytes.size() / 2);
    return bytes;
  }

  void Mangle(Json& json) {
    const bool goesDeeper = json.is_array() ? random.Chance(0.8f) : json.is_object() && !Reshapes(0.1f);
    // Empty containers have no member to enter and fall through to the changes below.
    if (goesDeeper && !json.empty()) return MangleMember(json);
    if (Reshapes(0.4f)) {
      const Json others[] = {
          nullptr, true, 7, 0.5, "text", Json::array(), Json::object(), Json::array({nullptr})};
      json = random.Pick(others);
    } else if (json.is_boolean()) {
      // Floats must be tested before is_number, which is true for them as well.
      json = !json.get<bool>();
    } else if (json.is_number_float()) {
      json = Odd(0.0f);
    } else if (json.is_number()) {
      // A whole number in JSON may be read into a field of 64 bits, which then keeps its shape.
      json = Reshapes(0.3f) || random.Chance(0.2f) ? Odd(std::int64_t{}) : Odd(0);
    } else if (json.is_string()) {
      json = Odd(json.get<std::string>());
    } else if (json.is_array() && !json.empty() && random.Chance(0.5f)) {
      // Copied first, since the insertion may move the array's storage and front() refers into it.
      json.insert(json.end(), 30, Json(json.front()));
    } else {
      json.clear();
    }
  }

  // Needs a member to pick, so the caller checks for an empty container.
  void MangleMember(Json& json) {
    const auto member = std::next(json.begin(), random.Range(0, static_cast<int>(json.size())));
    // Only object iterators have a key; an array's element appears as "*".
    path += '/' + (json.is_object() ? member.key() : "*");
    if (Reshapes(0.2f)) {
      // The iterator is invalid after this and is not used again.
      json.erase(member);
    } else {
      Mangle(*member);
      if (member->is_primitive()) path += '=' + member->dump().substr(0, 30);
    }
  }

  base::Random& random;
  // A reply of the wrong shape is dropped whole, so only one that keeps its shape gets far into the game.
  bool keepsShape;
};

}  // namespace

std::string MangleReply(wire::Object& params, base::Random& random) {
  const bool keepsShape = random.Chance(0.75f);
  // Measured before any change. A reply over 250 bytes that keeps its shape gets 1 to 15 changes,
  // any other gets one.
  const bool isLarge = wire::EncodeFrame(params).size() > 250;
  Mangler mangler(random, keepsShape);
  for (int left = keepsShape && isLarge ? random.Range(1, 16) : 1; left > 0; --left) {
    // Separates the rounds, as in " /a/b=7 /c".
    mangler.path += ' ';
    mangler.Mangle(params);
  }
  return mangler.path;
}
