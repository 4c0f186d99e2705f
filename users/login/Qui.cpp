#include "users/login/Qui.h"

namespace qv {

bool EstQuiApplication(const TQui* AQui) { return AQui && AQui->Classe().HeriteDe(TQuiApplication::ClasseStatique()); }

bool EstQuiUTI(const TQui* AQui, uint32_t& ANumeroUtilisateur) {
  ANumeroUtilisateur = 0;
  if (!AQui || &AQui->Classe() != &TQuiUTI::ClasseStatique()) return false;
  ANumeroUtilisateur = static_cast<const TQuiUTI*>(AQui)->NumeroUtilisateur();
  return true;
}

}  // namespace qv
