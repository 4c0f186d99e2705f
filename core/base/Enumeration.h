// One-byte enumerations with their value names, described once where they are declared:
//   QV_ENUMERATION(TypeCauseAbandonLecture, PasDErreur, …, ErreurInconnue)
// declares the enumeration (stored on one byte, numbered from 0 in declaration order) and
// the description from which formatters read and write its values by name.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#define QV_ENUMERATION(NOM, ...) BOOST_DEFINE_FIXED_ENUM(NOM, uint8_t, __VA_ARGS__)
