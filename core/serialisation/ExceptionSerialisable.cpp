#include "core/serialisation/ExceptionSerialisable.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/Formater.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ConvertisseursExceptions.h"

namespace qv {
namespace {

// Text shown in a view that renders HTML: what came from a peer must stay text.
std::string EchapperHtml(std::string_view ATexte) {
  std::string L;
  for (char C : ATexte) {
    switch (C) {
      case '&': L += "&amp;"; break;
      case '<': L += "&lt;"; break;
      case '>': L += "&gt;"; break;
      case '"': L += "&quot;"; break;
      default: L += C;
    }
  }
  return L;
}

}  // namespace

int32_t EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  void* LObjet = nullptr;
  if (!ObtenirInterface(AIID, &LObjet)) return E_NOINTERFACE;
  *AObj = LObjet;
  return S_OK;
}

bool EExceptionSerialisable::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IInterface::IID || AIID == IFSTout::IID)
    *AObj = static_cast<IFSTout*>(this);
  else if (AIID == IAvecMetaInfoClasse::IID)
    *AObj = static_cast<IAvecMetaInfoClasse*>(this);
  else if (AIID == IObjetNonCompte::IID)
    *AObj = static_cast<IObjetNonCompte*>(this);
  else
    return false;
  return true;
}

void EExceptionSerialisable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  SetMessage(AFormateur.LireString());
}

void EExceptionAvecTexte::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FTexte);
}

void EExceptionAvecTexte::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FTexte = AFormateur.LireString();
}

EResultat::EResultat(TRef<IResultat> AResultat) : FResultat(std::move(AResultat)) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EResultat::AjouterResultatParent(TRef<IResultat> AResultat) {
  AResultat->AjouterResultat(FResultat);
  FResultat = std::move(AResultat);
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireInterface(FResultat.Get(), AFormat);
}

void EResultat::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  TRef<IInterface> LObjet = AFormateur.LireInterface(AFormat, &TResultat::ClasseStatique());
  FResultat = Interroger<IResultat>(LObjet);
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(std::string AMessage, std::string ATitre) {
  SetMessage(std::move(AMessage));
  FTitre = std::move(ATitre);
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
  if (FCause == ResterSilencieux || (FCause == CausePreRenseignee && !Message().empty())) return;
  FTitre = "Lecture de la base impossible";
  SetMessage("Lecture de ce fichier de données impossible !");
}

void EExceptionAbandonLecture::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionZud::Serialiser(AFormateur, AFormat);
  AFormateur.GetMethodesParametrees().Ecrire(FCause);
  AFormateur.EcrireString(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionZud::Deserialiser(AFormateur, AFormat);
  FCause = AFormateur.GetMethodesParametrees().Lire<TypeCauseAbandonLecture>();
  FTitre = AFormateur.LireString();
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    IInformationApplication& AInformationApplication, const TypeVersion& AVersionLue, std::string AURLSiteWeb,
    bool AEnConsult, bool ACommandeMAJ, TRef<IResultat> AErreur)
    : EExceptionAbandonLecture(VersionUlterieure, std::move(AErreur)),
      FURLSiteWeb(std::move(AURLSiteWeb)),
      FCommandeMAJ(ACommandeMAJ),
      FEnConsult(AEnConsult),
      FNomProduit(AInformationApplication.GetNomProduit()),
      FVersionLue(AInformationApplication.NomAvecVersionDe(AVersionLue, 4, 0)) {}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
  SetTitre(Formater(FEnConsult ? "Mettez à jour votre version de consultation de %s !" : "Mettez à jour %s !", {FNomProduit}));
  // The version and the address come from the peer: they are arguments, never format text.
  const std::string LDebut = "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de ";
  if (FCommandeMAJ) {
    SetMessage(LDebut + FVersionLue + Formater(" (%s > %s)", {"Assistance", "Mise à jour..."}));
  } else {
    const std::string LUrl = EchapperHtml(FURLSiteWeb);
    SetMessage(LDebut + EchapperHtml(FVersionLue) + Formater(" (<a href=\"%0:s\">%0:s</a>)", {LUrl}));
  }
}

void EExceptionAbandonLectureVersionUlterieure::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionAbandonLecture::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FURLSiteWeb);
  AFormateur.EcrireBoolean(FCommandeMAJ);
  AFormateur.EcrireBoolean(FEnConsult);
  AFormateur.EcrireString(FNomProduit);
  AFormateur.EcrireString(FVersionLue);
}

void EExceptionAbandonLectureVersionUlterieure::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionAbandonLecture::Deserialiser(AFormateur, AFormat);
  FURLSiteWeb = AFormateur.LireString();
  FCommandeMAJ = AFormateur.LireBoolean();
  FEnConsult = AFormateur.LireBoolean();
  FNomProduit = AFormateur.LireString();
  FVersionLue = AFormateur.LireString();
}

namespace {

std::vector<TConvertisseurExceptionSerialisable>& Convertisseurs() {
  static std::vector<TConvertisseurExceptionSerialisable> L;
  return L;
}

std::unique_ptr<EExceptionSerialisable> FormeSerialisable(const std::exception& AException) {
  for (const TConvertisseurExceptionSerialisable L : Convertisseurs())
    if (std::unique_ptr<EExceptionSerialisable> LForme = L(AException)) return LForme;
  return nullptr;
}

}  // namespace

void RecenserConvertisseurException(TConvertisseurExceptionSerialisable AConvertisseur) {
  std::vector<TConvertisseurExceptionSerialisable>& L = Convertisseurs();
  if (std::find(L.begin(), L.end(), AConvertisseur) == L.end()) L.push_back(AConvertisseur);
}

std::string ExceptionEnOctets(const std::exception& AException, TRef<IContexteSerialisation> AContexte) {
  TBinaryFormatter* LFormateur = Creer<TBinaryFormatter>();
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LPossede(LFormateur);
  LFormateur->SetContexte(std::move(AContexte));
  if (const auto* LSerialisable = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    LFormateur->EcrireInterface(static_cast<IFSTout*>(const_cast<EExceptionSerialisable*>(LSerialisable)),
                                TFSTout::Instance());
  } else if (const std::unique_ptr<EExceptionSerialisable> LForme = FormeSerialisable(AException)) {
    LFormateur->EcrireInterface(static_cast<IFSTout*>(LForme.get()), TFSTout::Instance());
  } else {
    EExceptionRendueSerialisable LRendue(AException.what(), NomClasseException(AException));
    LFormateur->EcrireInterface(static_cast<IFSTout*>(&LRendue), TFSTout::Instance());
  }
  return static_cast<TFluxMemoire&>(LFormateur->GetStream()).EnChaine();
}

std::unique_ptr<EExceptionSerialisable> ExceptionDepuisOctets(std::string_view AOctets, TRef<IContexteSerialisation> AContexte) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  LFormateur->SetContexte(std::move(AContexte));
  TRef<IInterface> LObjet = LFormateur->LireInterface(TFSTout::Instance(), &EExceptionSerialisable::ClasseStatique());
  if (!LObjet) throw EReadError("Erreur de lecture du flux");
  return std::unique_ptr<EExceptionSerialisable>(dynamic_cast<EExceptionSerialisable*>(LObjet.Get()));
}

void LeverExceptionDuResultat(IResultat& AResultat) {
  std::unique_ptr<Exception> LException(AResultat.CreerException());
  if (const auto* LSerialisable = dynamic_cast<const EExceptionSerialisable*>(LException.get())) LSerialisable->Lever();
  throw *LException;
}

// Declared at start so that peers' exceptions are re-created by name.
QV_DECLARER_CLASSES_SERIALISABLES(EExceptionSerialisable, EExceptionSerialisableAvecTitre, EExceptionRendueSerialisable,
                                  EResultat, EResultatAnnulation, EExceptionArretServeurNecessaire,
                                  EExceptionArretClientNecessaire, EExceptionZud, EExceptionAbandonUtilisateur,
                                  EExceptionLectureStream, EExceptionLectureFichier, EExceptionFormatFichierInconnu,
                                  EExceptionFichierManquant, EExceptionAbandonLecture,
                                  EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonEcriture,
                                  EExceptionEcritureFichier, EExceptionEcritureFichierPhysique,
                                  EExceptionEcritureDisqueNonPret, EExceptionVerrouillageFichier,
                                  EExceptionControlePostLecture, EExceptionControlePreEcriture,
                                  EExceptionAbandonPourRecuperationBackup, EExceptionGestionFichierADistance,
                                  EExceptionGFADDemandeEnregistrerSous);

}  // namespace qv
