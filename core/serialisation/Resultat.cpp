#include "core/serialisation/Resultat.h"

#include <set>

#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

TResultat::TResultat(bool) : TAvecInterfaces(true) {}

void TResultat::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur.EcrireEntier(static_cast<int32_t>(FResultats.size()));
  for (const TRef<IResultat>& R : FResultats) AFormateur.EcrireInterface(R.Get(), AFormat);
}

void TResultat::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  const int32_t N = AFormateur.LireEntier();
  for (int32_t I = 0; I < N; ++I) {
    // Any serialisable object may come among the sub-results (a newer peer's); those that are
    // not results are read past and dropped.
    TRef<IInterface> LObjet = AFormateur.LireInterface(AFormat);
    if (TRef<IResultat> LResultat = Interroger<IResultat>(LObjet))
      FResultats.push_back(std::move(LResultat));
    else
      AbandonnerObjetLu(std::move(LObjet));
  }
}

IResultats TResultat::GetTousLesResultats() {
  IResultats LTous;
  for (const TRef<IResultat>& R : FResultats) {
    LTous.push_back(R);
    for (TRef<IResultat>& D : R->GetTousLesResultats()) LTous.push_back(std::move(D));
  }
  return LTous;
}

Exception* TResultat::CreerException() {
  TRef<IResultat> LSoi(static_cast<IResultat*>(this));
  if (EstUneAnnulation()) return new EResultatAnnulation(LSoi);
  return new EResultat(LSoi);
}

void TResultat::AjouterResultat(TRef<IResultat> AResultat) {
  if (AResultat) FResultats.push_back(std::move(AResultat));
}

void TResultat::AjouterDans(TRef<IResultat> AResultat) {
  if (AResultat) AResultat->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(this)));
}

void TErreur_::AjouterDansResultat(TRef<IResultat>& AResultat, const std::string& AMessage) {
  if (!AResultat) AResultat = InterfaceDe<IResultat>(Creer<TErreur>(AMessage));
  AResultat->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(static_cast<TResultat*>(this))));
}

void TErreur::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FMessage = AFormateur.LireString();
}

namespace {

TRef<IResultat> EnResultat(IInterface* AErreur) {
  TRef<IResultat> L = Interroger<IResultat>(AErreur);
  if (!L) throw Exception("Interface non supportée");
  return L;
}

void AjouterSousErreur(IInterface* AErreur, TRef<IResultat>& AResultat, const std::string& AMessage) {
  TRef<IResultat> LErreur = EnResultat(AErreur);
  if (!AResultat) AResultat = InterfaceDe<IResultat>(Creer<TErreur>(AMessage));
  AResultat->AjouterResultat(std::move(LErreur));
}

}  // namespace

void AjouterErreur(IInterface* AErreur, TRef<IResultat>& AResultat, const std::string& AMessage) {
  if (AErreur) AjouterSousErreur(AErreur, AResultat, AMessage);
}

void AjouterErreur(IInterface* AErreur, TRef<IResultat>& AResultat, const std::string& AFormat,
                   std::initializer_list<TValeurFormat> AArguments) {
  if (!AErreur) return;
  AjouterSousErreur(AErreur, AResultat, AResultat ? std::string() : Formater(AFormat, AArguments));
}

namespace {

std::string DescriptionTable(ITableReferences* ATable) {
  return ATable ? Formater("Article inexistant %s", {ATable->NomClasseTable()}) : "Table inexistante";
}

void SignalerManquant(TRef<IResultat>& AResultat, const std::string& ADetail, const std::string& AMessageParent) {
  TRef<IResultat> LDetail = InterfaceDe<IResultat>(Creer<TErreur>(ADetail));
  AjouterErreur(LDetail.Get(), AResultat, AMessageParent);
}

}  // namespace

uint32_t NumeroArticleDepuisIdent(ITableReferences* ATable, int32_t AIdent, bool AIdentNulManquant, const TObjet* AObjet,
                                  TRef<IResultat>& AResultat, bool AAvecDefaut, uint32_t ADefaut) {
  if (AIdent == 0 && !AIdentNulManquant) return 0;
  const uint32_t LNumero = AIdent != 0 && ATable ? ATable->NumeroDeIdent(AIdent) : 0;
  if (LNumero != 0) return LNumero;
  if (AAvecDefaut) return ADefaut;
  SignalerManquant(AResultat, Formater("%s - IDENT = %d", {DescriptionTable(ATable), AIdent}),
                   Formater("Erreur conversion déserialisation %s",
                            {AObjet ? AObjet->ClassName() : std::string("Table obsolète et supprimée")}));
  return 0;
}

int32_t IdentArticleDepuisNumero(ITableReferences* ATable, uint32_t ANumero, bool ANumeroNulManquant, const TObjet& AObjet,
                                 TRef<IResultat>& AResultat, bool AAvecDefaut, int32_t ADefaut) {
  if (ANumero == 0 && !ANumeroNulManquant) return 0;
  const int32_t LIdent = ANumero != 0 && ATable ? ATable->IdentDeNumero(ANumero) : 0;
  if (LIdent != 0) return LIdent;
  if (AAvecDefaut) return ADefaut;
  SignalerManquant(AResultat, Formater("%s - Numero = %u", {DescriptionTable(ATable), ANumero}),
                   Formater("Erreur conversion sérialisation %s", {AObjet.ClassName()}));
  return 0;
}

std::string TexteCompletResultat(IResultat* AResultat, bool AAvecTitre, const std::string& ASeparateur) {
  std::string LTexte = AResultat->GetMessage();
  for (const TRef<IResultat>& R : AResultat->GetTousLesResultats()) {
    LTexte += ASeparateur;
    if (AAvecTitre)
      if (TRef<IResultatAvecTitre> LTitre = Interroger<IResultatAvecTitre>(R.Get())) LTexte += LTitre->GetTitre() + "\r\n";
    LTexte += R->GetMessage();
  }
  return LTexte;
}

std::vector<std::string> MessagesDistinctsResultat(IResultat* AResultat) {
  if (!AResultat) return {};
  std::set<std::string> LMessages;
  for (const TRef<IResultat>& R : AResultat->GetTousLesResultats()) LMessages.insert(R->GetMessage());
  return {LMessages.begin(), LMessages.end()};
}

std::string MessagesDistinctsEnChaine(IResultat* AResultat, const std::string& ASeparateur) {
  std::string LTexte;
  for (const std::string& M : MessagesDistinctsResultat(AResultat)) LTexte = LTexte.empty() ? M : LTexte + ASeparateur + M;
  return LTexte;
}

QV_DECLARER_CLASSES_SERIALISABLES(TErreur, TErreurAnnulation);

}  // namespace qv
