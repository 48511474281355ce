// Computes and checks a few reference numbers with the installed pozmod library.
#include <pozmod/check.h>
#include <pozmod/classifiers.h>
#include <pozmod/subr.h>

#include <iostream>
#include <string>

int main() {
    // Gives AB12C, whose digit string 10111212 leaves 29 modulo 97; 98 - (2900 mod 97) = 11, so
    // 11AB12C is printed.
    const std::string data = subr::LettersAndDigits("ab-12 c");
    const std::string reference = subr::ControlNumber97(data) + data;
    std::cout << reference << '\n';
    std::cout << subr::ClassifierReference({"1", "4231", "1", "1", "1"}) << '\n';
    std::cout << subr::DescribeCheck(subr::CheckReference(reference)) << '\n';
    // The data 12345 leaves 26 modulo 97 and so calls for 20, not 21: this one prints as invalid.
    std::cout << subr::DescribeCheck(subr::CheckReference("2112345")) << '\n';
    return subr::CheckReference(reference).valid() ? 0 : 1;
}
