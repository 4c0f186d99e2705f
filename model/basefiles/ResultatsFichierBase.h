// How the base-files engine builds its result trees: an error from a text, a result added
// under a heading, the result an exception carries.
#pragma once

#include <string>

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Resultat.h"

namespace qv::fichierbase {

inline TRef<IResultat> Erreur(const std::string& AMessage) { return InterfaceDe<IResultat>(Creer<TErreur>(AMessage)); }

// Adds AErreur under AResultat, with AMessage as the heading when AResultat is new.
inline void Rassembler(const TRef<IResultat>& AErreur, TRef<IResultat>& AResultat, const std::string& AMessage) {
  if (AErreur) AjouterErreur(AErreur.Get(), AResultat, AMessage);
}

inline TRef<IResultat> ResultatDe(const EResultat& E) { return const_cast<EResultat&>(E).GetResultat(); }

}  // namespace qv::fichierbase
