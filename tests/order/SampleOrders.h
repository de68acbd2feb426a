#pragma once
// Orders for the tests of the order's way out: a small one of every kind of line, random ones, and
// a comparison of two orders field by field.

#include <cstdint>
#include <random>
#include <string>

#include "order/Order.h"

namespace order_test {

// A priced board by pieces, a beam by a wanted volume, an unpriced log of 4,5 m; the number 12, the
// date 03.01.2027, VAT on top and a note with ';', quotes and a line break.
order::TOrder SmallOrder();

// count random lines of every kind, count and price, with a random note, number, date and VAT.
order::TOrder RandomOrder(std::mt19937& random, std::size_t count);

// Every line of a board 6 m x 150 x 50, count pieces each: an order of a given length.
order::TOrder OrderOfBoards(std::size_t lines);

// "" when equal, else what differs first.
std::string Difference(const order::TOrder& a, const order::TOrder& b);

} // namespace order_test
