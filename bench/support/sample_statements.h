#pragma once

#include <cstddef>
#include <string>

namespace velmora::bench {

// A card statement of `rows` rows over the two months before December 2026, with a header
// whose words name the columns, shops repeating as a household's do, CP932, CR LF.
std::string MakeCardStatement(size_t rows);

// A QIF of one bank account with `transactions` transactions spread over the 120 months from
// January 2017 to December 2026, UTF-8, as other cash books export it.
std::string MakeQif(size_t transactions);

// An import rules file of `count` rules with distinct patterns, the last ones matching the
// shops of MakeCardStatement, CP932, CR LF.
std::string MakeImportRules(size_t count);

}  // namespace velmora::bench
