#include "output/labels/EncodeCode93.h"

#include "output/labels/BarString.h"

#include <string>
#include <string_view>

namespace {

// Values 0 to 42 are these characters; 43 to 46 are the shift characters ($), (%), (/) and (+).
constexpr std::string_view kBaseSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::string_view kShifts = "$%/+";
constexpr int kFirstShiftValue = 43;

// Bar and space widths of the values 0 to 46, bar first, as AIM USS-93 (Code 93) lists them.
constexpr const char* kPatterns[47] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211"};
constexpr const char* kStartStop = "111141";
constexpr char kTerminationBar = '1';

// The full-ASCII table of AIM USS-93 for the bytes 0 to 127: one character of the base set, or two,
// the first of which names the shift character ($), (%), (/) or (+) and the second is of the base set.
constexpr const char* kFullAscii[128] = {"%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G",  // NUL to BEL
                                         "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",  // BS to SI
                                         "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W",  // DLE to ETB
                                         "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",  // CAN to US
                                         " ",  "/A", "/B", "/C", "$",  "%",  "/F", "/G",  // space to '
                                         "/H", "/I", "/J", "+",  "/L", "-",  ".",  "/",   // ( to /
                                         "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",   //
                                         "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",  // 8 to ?
                                         "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",   // @ to G
                                         "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",   //
                                         "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",   //
                                         "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",  // X to _
                                         "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G",  // ` to g
                                         "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",  //
                                         "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W",  //
                                         "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T"}; // x to DEL

// Weighted sum modulo 47, weights 1, 2, ... from the rightmost value, starting again at 1 after
// maximumWeight.
int CheckValue(const std::vector<int>& values, int maximumWeight) {
    int sum = 0;
    int weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum += *it * weight;
        weight = weight == maximumWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

} // namespace

bool Code93MakeValues(const char* text, std::vector<int>& values) {
    values.clear();
    if (text == nullptr) {
        return false;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 128) {
            values.clear();
            return false;
        }
        const std::string_view encoding = kFullAscii[byte];
        if (encoding.size() == 2) {
            values.push_back(kFirstShiftValue + static_cast<int>(kShifts.find(encoding[0])));
        }
        values.push_back(static_cast<int>(kBaseSet.find(encoding.back())));
    }
    return true;
}

int EncodeCode93(const char* text, juxString& barString, int check) {
    std::vector<int> values;
    if (!Code93MakeValues(text, values)) {
        return 0;
    }
    if (check != 0) {
        values.push_back(CheckValue(values, 20));
        values.push_back(CheckValue(values, 15));
    }
    std::string bars = "0";
    bars += kStartStop;
    for (int value : values) {
        bars += kPatterns[value];
    }
    bars += kStartStop;
    bars += kTerminationBar;
    return StoreBarString(bars, barString);
}
