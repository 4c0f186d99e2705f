#include "model/basefiles/ZudDatabaseFormatter.h"

#include <algorithm>
#include <array>
#include <optional>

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

// Jumps over every section, telling the skeleton builder where each one lies.
struct TContenuSquelette : IContenuFichierBase {
  TContenuSquelette(TConstructeurSquelette& AConstructeur, IFormatter& AFormateur, int64_t ASignature)
      : FConstructeur(AConstructeur), FFormateur(AFormateur), FSignature(ASignature) {}
  void EcrireParametres(IFormatter&) override {}
  void LireParametres(IFormatter& F, int64_t ATaille) override {
    const int64_t LContenu = F.GetStream().Position();
    FConstructeur.GererParametresBase(F, FSignature, LContenu - FSignature, ATaille);
    F.GetStream().SetPosition(LContenu + ATaille);
  }
  // Never hands a block: the reader skips the section whole.
  TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override {
    FNomDonnee = ANom;
    FDebutContenu = FFormateur.GetStream().Position();
    return nullptr;
  }
  void LireCommande(IFormatter& F, int64_t ATaille) override {
    const int64_t LContenu = F.GetStream().Position();
    FConstructeur.GererCommande(F, LContenu - 4, 4, ATaille);
    F.GetStream().SetPosition(LContenu + ATaille);
  }

  TConstructeurSquelette& FConstructeur;
  IFormatter& FFormateur;
  int64_t FSignature;
  std::string FNomDonnee;
  int64_t FDebutContenu = 0;
};

// Puts the stream back where it was, however the work ends.
struct TRestaurerPosition {
  TFlux& Flux;
  int64_t Position = Flux.Position();
  ~TRestaurerPosition() { Flux.SetPosition(Position); }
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
    : TAvecInterfaces(AFormateur), FSections(AFormat, *this, std::string()) {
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

bool TZudDatabaseFormatter::DonneeSuivante() {
  FPositionSignature = GetStream().Position();
  return FSections.DonneeSuivante();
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

TRef<IResultat> TZudDatabaseFormatter::LireEnteteEtParametres(TConstructeurSquelette* AConstructeur, bool AEnteteSeule) {
  if (!AConstructeur && !AEnteteSeule) return LireEnteteEtParametres();
  const TypeEnteteFichierBase& LEntete = FSections.LireEntete();
  if (AEnteteSeule) return nullptr;
  AConstructeur->GererEnteteFichier(LEntete, FSections.Format().GestionEnteteZurUriz);
  TContenuSquelette LContenu(*AConstructeur, *this, GetStream().Position());
  FSections.LireParametres(LContenu);
  return nullptr;
}

TRef<IResultat> TZudDatabaseFormatter::LireDonnee(TConstructeurSquelette* AConstructeur, TCustomZudDonnee*& ADonnee) {
  if (!AConstructeur) return LireDonnee(ADonnee);
  ADonnee = nullptr;
  TContenuSquelette LContenu(*AConstructeur, *this, FPositionSignature);
  // The block is not loaded: the reader skips it, and its "no longer known" result means nothing here.
  FSections.LireDonnee(LContenu);
  AConstructeur->SetPositionSignature(FPositionSignature);
  AConstructeur->GererZudDonnee(*this, LContenu.FNomDonnee, LContenu.FDebutContenu - 4, 4,
                                GetStream().Position() - LContenu.FDebutContenu);
  return nullptr;
}

TRef<IResultat> TZudDatabaseFormatter::LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande) {
  if (!AConstructeur) return LireCommande(ACommande);
  ACommande = nullptr;
  const int64_t LSignature = GetStream().Position();
  if (!FSections.CommandeSuivante()) LeverErreurLectureFlux();
  AConstructeur->SetPositionSignature(LSignature);
  TContenuSquelette LContenu(*AConstructeur, *this, LSignature);
  FSections.LireCommande(LContenu);
  return nullptr;
}

std::unique_ptr<TSqueletteZudFichier> TZudDatabaseFormatter::ConstruireSquelette(TRef<IDecoupeurDonneesBrutes> ADecoupeur) {
  TRestaurerPosition LRestaurer{GetStream()};
  auto LSquelette = std::make_unique<TSqueletteZudFichier>();
  TConstructeurSquelette LConstructeur(*LSquelette, std::move(ADecoupeur));
  GetStream().SetPosition(0);
  LireEnteteEtParametres(&LConstructeur, false);
  TCustomZudDonnee* LDonnee = nullptr;
  while (DonneeSuivante()) LireDonnee(&LConstructeur, LDonnee);
  TCommandeModification* LCommande = nullptr;
  while (CommandeSuivante()) LireCommande(&LConstructeur, LCommande);
  return LSquelette;
}

void TZudDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteZudFichier& ASquelette, IFormatter& ACible,
                                                  const std::vector<std::string>& AExclus,
                                                  TypeGenresElementSquelette AGenres) {
  TRestaurerPosition LRestaurer{GetStream()};
  const auto Demande = [&](TypeGenreElementSquelette AGenre) { return AGenres.EstVide() || AGenres.Contient(AGenre); };
  const auto Exclu = [&](const TElementSquelette& E) {
    return E.Genre() == GES_ZudDonnee && std::find(AExclus.begin(), AExclus.end(), E.Nom()) != AExclus.end();
  };
  TypeEnteteFichierBase LEntete = ASquelette.EnteteFichier();
  // The bytes that follow are those of the file as it stands: its stored key and vector,
  // never keys made for its next write, which its data are not enciphered with yet.
  LEntete.InfosChiffrement.FCleAESChiffreeNouvelle.clear();
  LEntete.InfosChiffrement.FVecteurInitialisationChiffreNouveau.clear();
  TypeFormatFichierBase LFormat = FSections.Format();
  LFormat.Signature = LEntete.Signature;
  LFormat.GestionEnteteZurUriz = ASquelette.GestionEnteteZurUriz();
  TFormatFichierBase LCible(LFormat, ACible, std::string());
  if (Demande(GES_EnteteZudFichier)) LCible.EcrireEnteteFichier(LEntete);
  if (Demande(GES_EnteteZurUriz) && ASquelette.GestionEnteteZurUriz()) {
    int32_t LNombre = 0;
    for (int32_t I = 0; I < ASquelette.GetNombreElements(); ++I)
      if (ASquelette.GetElement(I).Genre() == GES_ZudDonnee && !Exclu(ASquelette.GetElement(I))) ++LNombre;
    LEntete.EnteteZurUriz.NombreZudDonnees = LNombre;
    LCible.EcrireEnteteZurUriz(LEntete);
  }
  for (int32_t I = 0; I < ASquelette.GetNombreElements(); ++I) {
    const TElementSquelette& E = ASquelette.GetElement(I);
    if (!Demande(E.Genre()) || Exclu(E)) continue;
    GetStream().SetPosition(E.Debut());
    if (E.Debut() > GetStream().Taille() || CopierParTranches(GetStream(), ACible.GetStream(), E.Taille()) != E.Taille())
      throw EExceptionEcritureFichier(Erreur("Taille écrite non valide"));
  }
}

const TEncodage& TZudDataBaseFormatterQV7::Encodage() { return EncodageFormateurAnsi(); }

namespace {

// The four version words of a multi-file head, read at the start of AFlux whose position is
// kept; nullopt when the stream is too short or cannot be read.
std::optional<std::array<uint16_t, 4>> LireEnteteMultiFichier(TFlux& AFlux) {
  const int64_t LPosition = AFlux.Position();
  struct TRestaurer {
    TFlux& Flux;
    int64_t Position;
    ~TRestaurer() { Flux.SetPosition(Position); }
  } LRestaurer{AFlux, LPosition};
  if (AFlux.Taille() < TSupFormatterSMPMultiFichier::KTailleEntete) return std::nullopt;
  uint8_t L[TSupFormatterSMPMultiFichier::KTailleEntete];
  AFlux.SetPosition(0);
  if (AFlux.Lire(L, sizeof(L)) != static_cast<int64_t>(sizeof(L))) return std::nullopt;
  const auto Mot = [&](size_t I) { return static_cast<uint16_t>(L[I] | (L[I + 1] << 8)); };
  return std::array<uint16_t, 4>{Mot(0), Mot(2), Mot(4), Mot(22)};
}

}  // namespace

const TEncodage& TSupFormatterSMPMultiFichier::Encodage() { return EncodageFormateurAnsi(); }

bool TSupFormatterSMPMultiFichier::AccepteSignature(uint16_t, const std::string&, IFormatter& AFormateur) {
  try {
    const auto L = LireEnteteMultiFichier(AFormateur.GetStream());
    return L && (*L)[0] <= 7 && (*L)[1] <= 1 && (*L)[2] < 100 && (*L)[3] < 100;
  } catch (const std::exception&) {
    return false;
  }
}

int32_t TSupFormatterSMPMultiFichier::LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit,
                                                                    TypeInfosChiffrementBase& AInfos) {
  AProduit = 4;
  AInfos = TypeInfosChiffrementBase{};
  try {
    const auto L = LireEnteteMultiFichier(GetStream());
    if (!L) throw EReadError("Entête multi-fichier incomplète");
    AVersion = TypeVersion::Create({(*L)[0], (*L)[1], (*L)[2], 0});
    if (AVersion >= TypeVersion::Create({3, 1, 1})) AVersion = TypeVersion::Create({(*L)[0], (*L)[1], (*L)[2], (*L)[3]});
    return 1;
  } catch (const std::exception&) {
    AVersion = TypeVersion{};
    return -1;
  }
}

void TListeZudFormatterClassQV::DeclarerClasses() {
  ClasseEcriture = ClasseZudDatabaseFormatter<TSupFormatterQvbMonoFichier>();
  // The multi-file head is tested first: its small words could not start the other formats.
  Classes = {ClasseZudFormatter<TSupFormatterSMPMultiFichier>(), ClasseEcriture, ClasseZudDatabaseFormatter<TZudDataBaseFormatterQV7>()};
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
