#include "model/basefiles/DictionnaireFlux.h"

#include "core/base/Chaines.h"
#include "core/base/Comparaisons.h"
#include "core/base/Exceptions.h"

namespace qv {

int32_t TComparateurPairesStringBytes::Comparer(const std::string& A, const std::string& B) const {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE);
}

void TDictionnaireFlux::Serialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  F.EcrireInteger(static_cast<int32_t>(FPaires.size()));
  for (const TypePaireStringBytes& P : FPaires) {
    F.EcrireString(P.Cle);
    F.EcrireBytes(P.Valeur);
  }
}

void TDictionnaireFlux::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  const int32_t N = F.LireInteger();
  // A key and a value take at least 8 bytes.
  if (N < 0 || N > F.GetStream().Restant() / 8) throw EReadError("Nombre de paires invalide");
  std::vector<TypePaireStringBytes> L(static_cast<size_t>(N));
  for (TypePaireStringBytes& P : L) {
    P.Cle = F.LireString();
    P.Valeur = F.LireBytes();
  }
  FPaires = std::move(L);
}

TypeOctets TDictionnaireFlux::Valeur(const std::string& ACle) const {
  size_t LBas = 0;
  size_t LHaut = FPaires.size();
  while (LBas < LHaut) {
    const size_t LMilieu = LBas + (LHaut - LBas) / 2;
    const int32_t C = FComparateur.Comparer(FPaires[LMilieu].Cle, ACle);
    if (C == 0) return FPaires[LMilieu].Valeur;
    if (C < 0)
      LBas = LMilieu + 1;
    else
      LHaut = LMilieu;
  }
  return {};
}

std::vector<std::string> TDictionnaireFlux::Cles() const {
  std::vector<std::string> L;
  for (const TypePaireStringBytes& P : FPaires) L.push_back(P.Cle);
  return L;
}

QV_DECLARER_CLASSES_SERIALISABLES(TDictionnaireFlux);

}  // namespace qv
