#include "model/basefiles/ZudDatabaseFormatter.h"

#include "core/base/Encodages.h"
#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/ResultatsFichierBase.h"

namespace qv {

using fichierbase::Erreur;

namespace {

// What the sections need of the base files and their base, for one operation.
class TContenuFichier : public IContenuFichierBase {
public:
  TContenuFichier(IFichierZurUriz& AFichier, TZudDatabaseFormatter& AFormateur, TypeVersion AVersion)
      : FFichier(AFichier), FFormateur(AFormateur), FVersion(std::move(AVersion)) {}

  void EcrireParametres(IFormatter& AFormateur) override { FFichier.EcrireParametres(Resultat, AFormateur); }
  void LireParametres(IFormatter& AFormateur, int64_t) override { FFichier.LireParametres(Resultat, AFormateur); }
  TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override {
    return FFichier.GetZurUriz()->ChercherZudDonnee(FFormateur.TraduireNomZudDonnee(ANom, FVersion));
  }
  // Commands are read by the formatter itself, never through the sections.
  void LireCommande(IFormatter&, int64_t) override { LeverErreurLectureFlux(); }

  TRef<IResultat> Resultat;

private:
  IFichierZurUriz& FFichier;
  TZudDatabaseFormatter& FFormateur;
  TypeVersion FVersion;
};

// A stored block seen as a section, without taking it.
class TVueDonneeZud : public TDonneeFichierBase {
public:
  explicit TVueDonneeZud(TCustomZudDonnee& ADonnee) : FDonnee(ADonnee) {}
  std::string NomDonnee() const override { return FDonnee.Nom(); }
  std::string NomClasseDonnee() const override { return FDonnee.ClassName(); }
  bool Ignoree() const override { return FDonnee.Ignoree; }
  void EcrireContenu(IFormatter& AFormateur) override { FDonnee.Serialiser(AFormateur, TFSTout::Instance()); }
  TRef<IResultat> LireContenu(IFormatter& AFormateur, int64_t) override {
    FDonnee.Deserialiser(AFormateur, TFSTout::Instance());
    return nullptr;
  }

private:
  TCustomZudDonnee& FDonnee;
};

}  // namespace

const TypeFormatFichierBase& FormatDeClasse(TClasseZudFormatter AClasse) {
  const auto* L = dynamic_cast<const TMetaClasseZudDatabaseFormatter*>(AClasse);
  if (!L) throw EArgumentInvalide(Formater("%s n'est pas un format de fichier de base", {AClasse ? AClasse->Nom() : "nil"}));
  return L->Format();
}

std::vector<TypeFormatFichierBase> FormatsDeListe(IListeZudFormatterClass& AListe) {
  std::vector<TypeFormatFichierBase> L;
  std::vector<TClasseZudFormatter> LClasses;
  if (TClasseZudFormatter C = AListe.ClasseCourante()) LClasses.push_back(C);
  if (auto* LListe = dynamic_cast<TListeZudFormatterClass*>(&AListe))
    LClasses.insert(LClasses.end(), LListe->ClassesLecture().begin(), LListe->ClassesLecture().end());
  for (TClasseZudFormatter C : LClasses) {
    const auto* M = dynamic_cast<const TMetaClasseZudDatabaseFormatter*>(C);
    if (!M) continue;
    const bool LConnu = std::any_of(L.begin(), L.end(), [&](const TypeFormatFichierBase& F) { return F.Signature == M->Format().Signature; });
    if (!LConnu) L.push_back(M->Format());
  }
  return L;
}

TZudDatabaseFormatter::TZudDatabaseFormatter(IFormatter& AFormateur, const TypeFormatFichierBase& AFormat)
    : TZudFormatter(AFormateur), FSections(AFormat, *this, std::string()) {
  SetContexte(AFormateur.GetContexte());
}

IFichierZurUriz& TZudDatabaseFormatter::FichierRequis() {
  TRef<IFichierZurUriz> L = Interroger<IFichierZurUriz>(Fichier());
  if (!L || !L->GetZurUriz()) throw EArgumentInvalide("Formateur de fichier de base sans fichier");
  return *L;
}

TRef<IResultat> TZudDatabaseFormatter::LireEnteteEtParametres() {
  IFichierZurUriz& F = FichierRequis();
  IBaseFichierZud& LBase = *F.GetZurUriz();
  const TypeEnteteFichierBase& LEntete = FSections.LireEntete();
  if (FSections.Format().ControleProduit) ControlerProduitLu(LBase, LEntete.ProduitEcrivain);
  LBase.AppliquerEntete(LEntete);
  TContenuFichier LContenu(F, *this, LEntete.VersionBase);
  FSections.LireParametres(LContenu);
  LBase.FinLectureParametres();
  return LContenu.Resultat;
}

TRef<IResultat> TZudDatabaseFormatter::LireDonnee(TCustomZudDonnee*& ADonnee) {
  ADonnee = nullptr;
  TContenuFichier LContenu(FichierRequis(), *this, FSections.Entete().VersionBase);
  TDonneeFichierBase* LLue = nullptr;
  TRef<IResultat> L = FSections.LireDonnee(LContenu, &LLue);
  if (auto* LZud = dynamic_cast<TDonneeZud*>(LLue)) ADonnee = &LZud->Donnee();
  return L;
}

TRef<IResultat> TZudDatabaseFormatter::LireCommande(TCommandeModification*& ACommande) {
  ACommande = LireCommandeFlux(*this);
  return nullptr;
}

TRef<IResultat> TZudDatabaseFormatter::EcrireEnteteEtParametres() {
  IFichierZurUriz& F = FichierRequis();
  TContenuFichier LContenu(F, *this, TypeVersion{});
  FSections.EcrireEnteteEtParametres(F.GetZurUriz()->EnteteAEcrire(), LContenu);
  return LContenu.Resultat;
}

TRef<IResultat> TZudDatabaseFormatter::EcrireDonnee(TCustomZudDonnee& ADonnee) {
  TVueDonneeZud LVue(ADonnee);
  return FSections.EcrireDonnee(LVue);
}

TRef<IResultat> TZudDatabaseFormatter::EcrireCommande(TCommandeModification& ACommande) {
  TFlux& S = GetStream();
  S.SetPosition(S.Taille());
  EcrireCommandeFlux(*this, ACommande);
  return nullptr;
}

std::string TZudDatabaseFormatter::TraduireNomZudDonnee(const std::string& ANom, const TypeVersion& AVersion) {
  const TraducteurNomDonnee L = FSections.Format().TraduireNom;
  return L ? L(ANom, AVersion) : ANom;
}

int32_t TZudDatabaseFormatter::LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit,
                                                             TypeInfosChiffrementBase& AInfos) {
  TypeProduitVexorSystemes LProduit = PVX_NONASSIGNE;
  const int32_t L = FSections.LireVersionEtInfosChiffrement(AVersion, LProduit, AInfos);
  AProduit = static_cast<uint8_t>(LProduit);
  return L;
}

const TEncodage& TZudDataBaseFormatterQV7::Encodage() { return EncodageFormateurAnsi(); }

void TListeZudFormatterClassQV::DeclarerClasses() {
  ClasseEcriture = ClasseZudDatabaseFormatter<TSupFormatterQvbMonoFichier>();
  Classes = {ClasseEcriture, ClasseZudDatabaseFormatter<TZudDataBaseFormatterQV7>()};
}

void TListeZudFormatterClassBaseUtilisateurs::DeclarerClasses() {
  ClasseEcriture = ClasseZudDatabaseFormatter<TZudFormatterBaseUtilisateurs>();
  Classes = {ClasseEcriture};
}

TRef<IListeZudFormatterClass> ListeZudFormatterClassQV() {
  return InterfaceDe<IListeZudFormatterClass>(Creer<TListeZudFormatterClassQV>());
}

TRef<IListeZudFormatterClass> ListeZudFormatterClassBaseUtilisateurs() {
  return InterfaceDe<IListeZudFormatterClass>(Creer<TListeZudFormatterClassBaseUtilisateurs>());
}

TZudFormatter* CreerZudFormatterSurFichier(TClasseZudFormatter AClasse, IFichierZurUriz& AFichier) {
  TFichierReseau* LFichier = AFichier.GetFichierReseau();
  if (!LFichier)
    throw EExceptionFichierManquant(Erreur(Formater("Le fichier %s n'existe pas", {AFichier.GetNomFichier()})));
  TBinaryFormatter& F = LFichier->Formateur();
  F.SetEncoding(AClasse->Encodage());
  TZudFormatter* L = AClasse->Creer(F);
  L->SetFichier(&AFichier);
  return L;
}

}  // namespace qv
