#pragma once

#include <cstdint>
#include <string_view>

namespace FirebaseUtils {

enum class CoinFlow { Credit, Debit };

// Reports coins that came or went, with the balances as they stand now.
void CoinChangeEvent(CoinFlow flow, std::string_view source, std::int64_t amount);

}  // namespace FirebaseUtils
