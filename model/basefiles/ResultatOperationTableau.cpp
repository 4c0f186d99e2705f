#include "model/basefiles/ResultatOperationTableau.h"

#include <algorithm>
#include <memory>

#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

namespace {

// A list of numbers on the wire is an Int32 count then as many Cardinals.
std::vector<uint32_t> LireCardinaux(IFormatter& AFormateur) {
  const int32_t LNombre = AFormateur.LireInteger();
  if (LNombre < 0 || LNombre > AFormateur.GetStream().Restant() / 4) LeverErreurLectureFlux();
  std::vector<uint32_t> L(static_cast<size_t>(LNombre));
  for (uint32_t& N : L) N = AFormateur.LireCardinal();
  return L;
}

}  // namespace

bool TResultatOperationTableau::EstUneAnnulation() {
  if (FNbSucces != 0 || FNumerosAnnules.empty()) return false;
  return std::all_of(FNumerosEnEchec.begin(), FNumerosEnEchec.end(), [this](uint32_t N) {
    return std::find(FNumerosAnnules.begin(), FNumerosAnnules.end(), N) != FNumerosAnnules.end();
  });
}

bool TResultatOperationTableau::AjouterResultatElement(TRef<IResultat> AResultat, uint32_t ANumero,
                                                       TypeOptionOperationTableau AOption) {
  if (!AResultat) {
    AjouterSucces({ANumero});
    return true;
  }
  // The result of the whole array may come back from a nested call: it is not its own child.
  TRef<IInterface> LSoi = Interroger<IInterface>(static_cast<IResultat*>(static_cast<IResultatOperationTableau*>(this)));
  if (Interroger<IInterface>(AResultat).Get() != LSoi.Get()) TResultat::AjouterResultat(AResultat);
  const bool LErreur = AResultat->EstUneErreur();
  const bool LAnnulation = AResultat->EstUneAnnulation();
  if (!LErreur && !LAnnulation) {
    AjouterSucces({ANumero});
    return true;
  }
  if (LAnnulation) AjouterAnnulation(ANumero);
  if (LErreur) {
    AjouterEchec(ANumero);
    if (AOption == OOT_AnnulerSiErreur) LeverExceptionDuResultat(*AResultat);
  }
  return false;
}

bool TResultatOperationTableau::AjouterException(const std::exception& AException, uint32_t ANumero,
                                                 TypeOptionOperationTableau AOption) {
  if (AjouterExceptionAvecResultat(AException, ANumero, AOption)) return true;
  AjouterResultatElement(InterfaceDe<IResultat>(Creer<TErreur>(std::string(AException.what()))), ANumero, AOption);
  return true;
}

bool TResultatOperationTableau::AjouterExceptionAvecResultat(const std::exception& AException, uint32_t ANumero,
                                                             TypeOptionOperationTableau AOption) {
  const auto* LAvecResultat = dynamic_cast<const IExceptionAvecResultat*>(&AException);
  if (!LAvecResultat) return false;
  AjouterResultatElement(const_cast<IExceptionAvecResultat*>(LAvecResultat)->GetResultat(), ANumero, AOption);
  return true;
}

TRef<IResultat> TResultatOperationTableau::GetResultat(TypeOptionOperationTableau AOption) {
  if (AOption != OOT_ContinuerSiErreurRetourSucces && NbResultats() == 0) return nullptr;
  return TRef<IResultat>(static_cast<IResultat*>(static_cast<IResultatOperationTableau*>(this)));
}

void TResultatOperationTableau::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  if (!FTable) throw EWriteError("Résultat de tableau sans table");
  AFormateur.EcrireString(FTable->NomPersistance());
  AFormateur.EcrireInteger(FNbSucces);
  auto EnIdent = [this](uint32_t N) {
    return FToleranceIdentsAbsents ? FTable->IdentDeNumero(N) : FTable->IdentDeNumeroExistant(N);
  };
  for (const std::vector<uint32_t>* LListe : {&FNumerosEnEchec, &FNumerosAnnules}) {
    AFormateur.EcrireInteger(static_cast<int32_t>(LListe->size()));
    for (uint32_t N : *LListe) AFormateur.EcrireCardinal(EnIdent(N));
  }
}

void TResultatOperationTableau::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  const std::string LNomTable = AFormateur.LireString();
  TRef<IContexteSerialisation> LContexte = AFormateur.GetContexte();
  TObjet* LObjet = nullptr;
  if (!LContexte || !LContexte->TryGetObjet(LNomTable, LObjet) || !dynamic_cast<ITableOperationTableau*>(LObjet))
    throw EReadError(Formater("Table %s inconnue de la base", {LNomTable}));
  FTable = dynamic_cast<ITableOperationTableau*>(LObjet);
  FNbSucces = AFormateur.LireInteger();
  FNumerosEnEchec = LireCardinaux(AFormateur);
  FNumerosAnnules = LireCardinaux(AFormateur);
  for (std::vector<uint32_t>* LListe : {&FNumerosEnEchec, &FNumerosAnnules})
    for (uint32_t& N : *LListe) N = FTable->NumeroDeIdentExistant(N);
}

QV_DECLARER_CLASSES_SERIALISABLES(TResultatOperationTableau);

}  // namespace qv
