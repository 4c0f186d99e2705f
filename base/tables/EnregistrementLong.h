// Records with more fields than one description list takes: the fields are given in two
// lists, still in declaration order, and described as one record exactly as
// QV_ENREGISTREMENT would:
//   QV_ENREGISTREMENT_LONG(TypeEleve, (Ident, Nom, ...), (NumeroPays, ...))
#pragma once

#include <boost/describe/class.hpp>

#include "core/serialisation/Enregistrement.h"

#define QV_ENREGISTREMENT_LONG(NOM, PREMIERS, SUIVANTS)                                                     \
  static_assert(std::is_class<NOM>::value);                                                                 \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_BASES_(NOM)                                                    \
  BOOST_DESCRIBE_MAYBE_UNUSED inline auto boost_public_member_descriptor_fn(NOM**) {                        \
    return boost::describe::detail::member_descriptor_fn_impl<boost::describe::mod_public>(                 \
        0 BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL, NOM, BOOST_DESCRIBE_PP_UNPACK PREMIERS)    \
            BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL, NOM, BOOST_DESCRIBE_PP_UNPACK SUIVANTS)); \
  }                                                                                                         \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_PROTECTED_MEMBERS_(NOM)                                        \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_PRIVATE_MEMBERS_(NOM)                                          \
  [[maybe_unused]] inline constexpr const char* NomEnregistrementDecrit(NOM*) { return #NOM; }
