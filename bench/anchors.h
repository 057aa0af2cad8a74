#pragma once

#include <string>
#include <utility>
#include <vector>

namespace legions {

/// Sets the figure of one benchmark beside another's, measured in the same run, that does the same work in a known
/// way; after the figures, the program prints the ratio of their times. A static one stands beside the benchmarks:
///
///     const BenchAnchor decoding("decodeSnapshotOf500Heroes", "decodeItWithProtocolBuffers");
struct BenchAnchor {
    BenchAnchor(std::string figure, std::string anchor) { all().emplace_back(std::move(figure), std::move(anchor)); }

    static std::vector<std::pair<std::string, std::string>>& all() {
        static std::vector<std::pair<std::string, std::string>> pairs;
        return pairs;
    }
};

}  // namespace legions
