// The descriptions of the grading enumerations that the marking tables store: the rounding
// of averages, the optional kind of an assessment and the trend of an average.
#pragma once

#include <boost/describe/enum.hpp>

#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

BOOST_DESCRIBE_ENUM(TypeArrondi, PasDArrondi, DixiemePointSuperieur, QuartPointSuperieur, DemiPointSuperieur, PointSuperieur,
                    DixiemePointLePlusProche, QuartPointLePlusProche, DemiPointLePlusProche, PointLePlusProche)
BOOST_DESCRIBE_ENUM(TypeGenreDevoirFacultatif, GDF_Obligatoire, GDF_Bonus, GDF_Note, GDF_Seuil)
BOOST_DESCRIBE_ENUM(TypeEvolutionMoyenne, EM_NonRenseigne, EM_EnHausse, EM_Stable, EM_EnBaisse)

}  // namespace qv
