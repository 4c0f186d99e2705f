// Records described once, after their declaration:
//   struct TypeCours { int32_t Numero; std::string Libelle; TypeAdresse Adresse; };
//   QV_ENREGISTREMENT(TypeCours, Numero, Libelle, Adresse)
// lists the fields in declaration order; InfoType<TypeCours>() then describes the record
// with its fields (name, offset, type), nested described records included.
#pragma once

#include <boost/describe/class.hpp>

#include "core/serialisation/InfoType.h"

#define QV_ENREGISTREMENT(NOM, ...)                                                 \
  BOOST_DESCRIBE_STRUCT(NOM, (), (__VA_ARGS__))                                     \
  [[maybe_unused]] inline constexpr const char* NomEnregistrementDecrit(NOM*) { return #NOM; }
