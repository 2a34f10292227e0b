/*
 * Holds the family's module patterns as constant texts and computes the check digit by walking the
 * digits from the right.
 */
#include "output/labels/EanUpcTables.h"

const char* const kEanUpcSetA[10] = {"sssbbsb", "ssbbssb", "ssbssbb", "sbbbbsb", "sbsssbb",
                                     "sbbsssb", "sbsbbbb", "sbbbsbb", "sbbsbbb", "sssbsbb"};
// Each entry is the set C entry of the same digit read backwards, and set C is set A with light
// and dark swapped.
const char* const kEanUpcSetB[10] = {"sbssbbb", "sbbssbb", "ssbbsbb", "sbssssb", "ssbbbsb",
                                     "sbbbssb", "ssssbsb", "ssbsssb", "sssbssb", "ssbsbbb"};
const char* const kEanUpcSetC[10] = {"bbbssbs", "bbssbbs", "bbsbbss", "bssssbs", "bsbbbss",
                                     "bssbbbs", "bsbssss", "bsssbss", "bssbsss", "bbbsbss"};

const char* const kEan13ParityPatterns[10] = {"OOOOO", "OEOEE", "OEEOE", "OEEEO", "EOOEE",
                                              "EEOOE", "EEEOO", "EOEOE", "EOEEO", "EEOEO"};

const char* const kUpcEParityPatterns[2][10] = {
    {"---111", "--1-11", "--11-1", "--111-", "-1--11", "-11--1", "-111--", "-1-1-1", "-1-11-", "-11-1-"},
    {"111---", "11-1--", "11--1-", "11---1", "1-11--", "1--11-", "1---11", "1-1-1-", "1-1--1", "1--1-1"}};

int EanUpcCheckDigitOf(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = 4 - weight;
    }
    // For "123" the sum is 3 * 3 + 2 * 1 + 1 * 3 = 14 and the digit 6; the outer % 10 turns 10
    // into 0 when the sum is already a multiple.
    return (10 - sum % 10) % 10;
}
