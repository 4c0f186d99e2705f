// The travelling form of the number-list report: apart from the rest of the verification
// so that the stored tables it names stay out of the checks' unit.
#include "core/base/Formater.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "model/records/VerificationArticle.h"
#include "model/records/ZudDonnee.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TRapportVerificationListeNumeros);

void TRapportVerificationListeNumeros::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TRapportVerification::Serialiser(F, AFormat);
  IPersistanceXi* LPersistance = FTable ? FTable->GetDelegueModifications() : nullptr;
  if (!LPersistance) throw EWriteError(Formater("Rapport %s : table sans forme stockée", {FNom}));
  F.EcrireString(LPersistance->Nom());
  F.EcrireInteger(static_cast<int32_t>(FNumeros.size()));
  for (uint32_t N : FNumeros) F.EcrireCardinal(FTable->IdentDeNumeroExistant(N));
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TRapportVerification::Deserialiser(F, AFormat);
  const std::string LNomTable = F.LireString();
  TRef<IContexteSerialisation> LContexte = F.GetContexte();
  auto* LZud = LContexte ? dynamic_cast<TZudXi*>(LContexte->GetObjet(LNomTable)) : nullptr;
  IAccesXiClientServeur* LAcces = LZud ? LZud->Table() : nullptr;
  if (!LAcces) throw EReadError(Formater("Rapport de vérification : table %s introuvable", {LNomTable}));
  const int32_t LNombre = F.LireInteger();
  const int64_t LRestants = F.GetStream().Taille() - F.GetStream().Position();
  if (LNombre < 0 || static_cast<int64_t>(LNombre) * 4 > LRestants) LeverErreurLectureFlux();
  std::vector<uint32_t> LNumeros;
  LNumeros.reserve(static_cast<size_t>(LNombre));
  for (int32_t I = 0; I < LNombre; ++I) LNumeros.push_back(LAcces->NumeroDeIdentExistant(F.LireCardinal()));
  FNumeros = std::move(LNumeros);
  FTable = dynamic_cast<TXiClientServeur_*>(&LAcces->Xi());
}

}  // namespace qv
