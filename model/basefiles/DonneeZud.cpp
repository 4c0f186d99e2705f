#include "model/basefiles/DonneeZud.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

TDonneeZud::~TDonneeZud() { TObjet::Liberer(FDonnee); }

void TDonneeZud::EcrireContenu(IFormatter& AFormateur) { FDonnee->Serialiser(AFormateur, TFSTout::Instance()); }

TRef<IResultat> TDonneeZud::LireContenu(IFormatter& AFormateur, int64_t) {
  try {
    FDonnee->Deserialiser(AFormateur, TFSTout::Instance());
  } catch (const EExceptionDeserializationZudDonnee& E) {
    return const_cast<EExceptionDeserializationZudDonnee&>(E).GetResultat();
  }
  return nullptr;
}

void TDonneeZud::EntrerEtat(uint8_t AEtat) {
  if (auto* L = dynamic_cast<TCustomZudTable*>(FDonnee)) L->EntrerEtat(AEtat);
}

void TDonneeZud::QuitterEtat(uint8_t AEtat) {
  if (auto* L = dynamic_cast<TCustomZudTable*>(FDonnee)) L->QuitterEtat(AEtat);
}

}  // namespace qv
