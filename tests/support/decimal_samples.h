#pragma once
// Random decimal texts for checking the coefficient reader, with the digits
// and the scale they stand for.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace srokoved::testing_support {

// Decimal texts the reader takes: 19 and 20 digits and other lengths,
// leading zeros, runs of nines, exponents over the whole range and scales
// to the cut-off at -5120.
class DecimalSamples {
public:
    explicit DecimalSamples(std::uint64_t seed) : random_(seed) {}

    struct Decimal {
        std::string digits;
        std::size_t fractionLength;
        int exponent;
        bool negative;

        std::string text() const
        {
            std::string result = negative ? "-" : "";
            result += digits.substr(0, digits.size() - fractionLength);
            result += ',';
            result += digits.substr(digits.size() - fractionLength);
            return result + "e" + std::to_string(exponent);
        }
        std::int64_t scale() const { return exponent - static_cast<std::int64_t>(fractionLength); }
    };

    Decimal next()
    {
        Decimal d;
        const int lengths[] = {1, 2, 7, 17, 19, 19, 20, 20, 21, 25, 40};
        const int length = uniform(0, 3) == 0 ? uniform(1, 160) : lengths[uniform(0, 10)];
        const bool nines = uniform(0, 5) == 0;
        for (int i = 0; i < length; ++i)
            d.digits += nines ? '9' : static_cast<char>('0' + uniform(i == 0 ? 1 : 0, 9));
        if (uniform(0, 7) == 0)
            d.digits.insert(0, static_cast<std::size_t>(uniform(1, 30)), '0');
        d.fractionLength = static_cast<std::size_t>(uniform(0, static_cast<int>(d.digits.size())));
        switch (uniform(0, 4)) {
        case 0:
            d.exponent = uniform(-4999, 4999);
            break;
        case 1:  // near the top of the range
            d.exponent = uniform(4900, 4935) + static_cast<int>(d.fractionLength) - static_cast<int>(d.digits.size());
            break;
        case 2:  // near the subnormal range and below it
            d.exponent = uniform(-4999, -4900);
            break;
        case 3:
            d.exponent = uniform(-30, 30);
            break;
        default:
            d.exponent = -4999;
            d.fractionLength = d.digits.size();
            break;
        }
        d.negative = uniform(0, 3) == 0;
        return d;
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937_64 random_;
};

} // namespace srokoved::testing_support
