#include "model/basefiles/FormatFichierBase.h"

#include <algorithm>
#include <cstring>

#include "core/base/Chaines.h"
#include "core/base/Encodages.h"
#include "core/base/Formater.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KTagParametres = "PARAM";
constexpr const char* KTagDonnee = "DATA";
constexpr const char* KTagCommande = "CMD";
constexpr size_t KTailleBlocProduitAncien = 256;
constexpr int32_t KNombreMaxNumerosVersion = 64;
// The stored key and vector are 36 bytes; anything far larger is not a base file.
constexpr int32_t KTailleMaxCle = 4096;

[[noreturn]] void LeverLecture(const std::string& AMessage) { throw EExceptionLectureStream(Erreur(AMessage)); }

std::string EnPageCode(const std::string& ATexte) { return EncodageDePage(0)->Encoder(ATexte); }
std::string DepuisPageCode(const std::string& AOctets) { return EncodageDePage(0)->Decoder(AOctets); }

// A short string: a length byte then the characters, cut to AMax.
std::string LireChaineCourte(const uint8_t* AOctets, size_t AMax) {
  const size_t LLongueur = std::min<size_t>(AOctets[0], AMax);
  return DepuisPageCode(std::string(reinterpret_cast<const char*>(AOctets + 1), LLongueur));
}

TypeProduitVexorSystemes ProduitDeNomAncien(const std::string& ANom) {
  const std::string L = EnMinuscules(ANom);
  if (L == "krt") return PVX_KRT;
  if (L == "torveld") return PVX_TORVELD;
  if (L == "quorvantellis") return PVX_QV;
  if (L == "applicationzuvuru" || L == "clientserveurtest") return PVX_ZUVURU;
  return PVX_NONASSIGNE;
}

}  // namespace

std::array<uint8_t, TypeEnteteZurUriz::KTaille> TypeEnteteZurUriz::EnOctets() const {
  std::array<uint8_t, KTaille> L{};
  std::memcpy(L.data(), &NombreZudDonnees, 4);
  std::memcpy(L.data() + 4, &Flags, 4);
  const std::string LIdentifiant = EnPageCode(IdentifiantBase).substr(0, KLongueurIdentifiant);
  L[8] = static_cast<uint8_t>(LIdentifiant.size());
  std::memcpy(L.data() + 9, LIdentifiant.data(), LIdentifiant.size());
  return L;
}

TypeEnteteZurUriz TypeEnteteZurUriz::DepuisOctets(const uint8_t* AOctets) {
  TypeEnteteZurUriz L;
  std::memcpy(&L.NombreZudDonnees, AOctets, 4);
  std::memcpy(&L.Flags, AOctets + 4, 4);
  L.IdentifiantBase = LireChaineCourte(AOctets + 8, KLongueurIdentifiant);
  return L;
}

std::string TraduireNomDonneeVersion7(const std::string& ANom, const TypeVersion& AVersion) {
  if (TypeVersion::Create(AVersion, 3) >= TypeVersion{{8, 0, 0}}) return ANom;
  if (ANom == "COURRIERENVOYE") return "LETTREENVOYEE";
  if (ANom == "SMS") return "SMSENVOYE";
  return ANom;
}

bool VersionPlausible(const TypeVersion& AVersion) {
  const auto& N = AVersion.Numeros;
  return N.size() == 4 && N[0] < 2100 && N[1] < 10 && N[2] < 40;
}

int64_t ReserverTaille(IFormatter& AFormateur) {
  const int64_t LPosition = AFormateur.GetStream().Position();
  AFormateur.EcrireInteger(0);
  return LPosition;
}

void EcrireTaille(IFormatter& AFormateur, int64_t APositionTaille) {
  TFlux& S = AFormateur.GetStream();
  const int64_t LFin = S.Position();
  S.SetPosition(APositionTaille);
  if (S.Position() != APositionTaille || LFin < APositionTaille + 4)
    throw EExceptionEcritureFichier(Erreur("Taille écrite non valide"));
  AFormateur.EcrireInteger(static_cast<int32_t>(LFin - APositionTaille - 4));
  S.SetPosition(LFin);
}

TFormatFichierBase::TFormatFichierBase(const TypeFormatFichierBase& AFormat, IFormatter& AFormateur,
                                       std::string ANomFichier)
    : FFormat(AFormat), FFormateur(AFormateur), FNomFichier(std::move(ANomFichier)) {}

void TFormatFichierBase::EcrireTexte(const std::string& ATexte) {
  if (!FFormat.TextesAnsi) return FFormateur.EcrireString(ATexte);
  const std::string L = EnPageCode(ATexte);
  FFormateur.EcrireBytes(TypeOctets(L.begin(), L.end()));
}

std::string TFormatFichierBase::LireTexte() {
  if (!FFormat.TextesAnsi) return FFormateur.LireString();
  const TypeOctets L = FFormateur.LireBytes();
  return DepuisPageCode(std::string(L.begin(), L.end()));
}

void TFormatFichierBase::EcrireEnteteEtParametres(const TypeEnteteAEcrire& AEntete, IContenuFichierBase& AContenu) {
  TypeEnteteFichierBase LEntete;
  LEntete.Signature = FFormat.Signature;
  LEntete.ProduitEcrivain = AEntete.Produit;
  LEntete.TypeLogicielEcrivain = AEntete.EcritureCopie ? GAV_Client : AEntete.GenreApplication;
  LEntete.PaysDistribution = AEntete.Pays;
  LEntete.VersionBase = AEntete.VersionProduit;
  LEntete.InfosChiffrement = AEntete.InfosChiffrement;
  LEntete.EnteteZurUriz.NombreZudDonnees = AEntete.NombreZudDonnees;
  LEntete.EnteteZurUriz.Flags = AEntete.Flags;
  LEntete.EnteteZurUriz.IdentifiantBase = AEntete.EcritureCopie ? std::string() : AEntete.IdentifiantBase;
  EcrireEntete(LEntete);
  EcrireTexte(KTagParametres);
  const int64_t LTaille = ReserverTaille(FFormateur);
  try {
    AContenu.EcrireParametres(FFormateur);
  } catch (...) {
    EcrireTaille(FFormateur, LTaille);
    throw;
  }
  EcrireTaille(FFormateur, LTaille);
}

TRef<IResultat> TFormatFichierBase::EcrireDonnee(TDonneeFichierBase& ADonnee) {
  EcrireTexte(KTagDonnee);
  EcrireTexte(ADonnee.NomDonnee());
  EcrireTexte(ADonnee.NomClasseDonnee());
  const int64_t LTaille = ReserverTaille(FFormateur);
  TRef<IResultat> LResultat;
  try {
    ADonnee.EcrireContenu(FFormateur);
  } catch (const EExceptionSerializationZudDonnee& E) {
    LResultat = const_cast<EExceptionSerializationZudDonnee&>(E).GetResultat();
  } catch (...) {
    EcrireTaille(FFormateur, LTaille);
    throw;
  }
  EcrireTaille(FFormateur, LTaille);
  return LResultat;
}

void TFormatFichierBase::EcrireCommande(const std::function<void(IFormatter&)>& AContenu) {
  try {
    TFlux& S = FFormateur.GetStream();
    S.SetPosition(S.Taille());
    EcrireTexte(KTagCommande);
    const int64_t LTaille = ReserverTaille(FFormateur);
    try {
      AContenu(FFormateur);
    } catch (...) {
      EcrireTaille(FFormateur, LTaille);
      throw;
    }
    EcrireTaille(FFormateur, LTaille);
  } catch (const std::exception&) {
    throw EExceptionEcritureCommande();
  }
}

void TFormatFichierBase::EcrireEntete(const TypeEnteteFichierBase& AEntete) {
  EcrireEnteteFichier(AEntete);
  EcrireEnteteZurUriz(FEntete);
}

void TFormatFichierBase::EcrireEnteteFichier(const TypeEnteteFichierBase& AEntete) {
  FFormateur.EcrireWord(FFormat.Signature);
  FFormateur.EcrireByte(1);
  FFormateur.EcrireByte(5);
  FEntete = AEntete;
  FEntete.Signature = FFormat.Signature;
  FEntete.VersionEnteteMajeure = 1;
  FEntete.VersionEnteteMineure = 5;
  auto& M = FFormateur.GetMethodesParametrees();
  M.Ecrire(FEntete.ProduitEcrivain);
  M.Ecrire(FEntete.TypeLogicielEcrivain);
  M.Ecrire(FEntete.PaysDistribution);
  FFormateur.EcrireInteger(static_cast<int32_t>(FEntete.VersionBase.Numeros.size()));
  for (uint32_t N : FEntete.VersionBase.Numeros) FFormateur.EcrireCardinal(N);
}

void TFormatFichierBase::EcrireEnteteZurUriz(const TypeEnteteFichierBase& AEntete) {
  if (!FFormat.GestionEnteteZurUriz) return;
  const auto LOctets = AEntete.EnteteZurUriz.EnOctets();
  FFormateur.EcrireBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  FFormateur.EcrireBytes(AEntete.InfosChiffrement.GetCleAESChiffreeAEcrire());
  FFormateur.EcrireBytes(AEntete.InfosChiffrement.GetVecteurInitialisationChiffreAEcrire());
}

TypeVersion TFormatFichierBase::LireVersion() {
  const int32_t LNombre = FFormateur.LireInteger();
  if (LNombre < 0 || LNombre > KNombreMaxNumerosVersion || LNombre > FFormateur.GetStream().Restant() / 4)
    LeverErreurLectureFlux();
  TypeVersion L;
  for (int32_t I = 0; I < LNombre; ++I) L.Numeros.push_back(FFormateur.LireCardinal());
  return L;
}

void TFormatFichierBase::LireProduitEtVersionAncien() {
  uint8_t LBloc[KTailleBlocProduitAncien];
  FFormateur.LireBuffer(LBloc, sizeof(LBloc));
  FEntete.ProduitEcrivain = ProduitDeNomAncien(LireChaineCourte(LBloc, 255));
  FEntete.TypeLogicielEcrivain = GAV_Indefini;
  FEntete.PaysDistribution = FRANCE;
  FEntete.VersionBase = TypeVersion{};
  for (int I = 0; I < 4; ++I) FEntete.VersionBase.Numeros.push_back(FFormateur.LireCardinal());
}

void TFormatFichierBase::LireEnteteBrut() {
  uint8_t LOctets[TypeEnteteZurUriz::KTaille];
  FFormateur.LireBuffer(LOctets, sizeof(LOctets));
  FEntete.EnteteZurUriz = TypeEnteteZurUriz::DepuisOctets(LOctets);
}

const TypeEnteteFichierBase& TFormatFichierBase::LireEntete() {
  FNombreDonneesLues = 0;
  FEntete = TypeEnteteFichierBase{};
  FEntete.Signature = FFormateur.LireWord();
  FEntete.VersionEnteteMajeure = FFormateur.LireByte();
  FEntete.VersionEnteteMineure = FFormateur.LireByte();
  const uint8_t LMineure = FEntete.VersionEnteteMineure;
  if (FEntete.VersionEnteteMajeure != 1 || LMineure > 5) LeverLecture("Erreur lecture Entete Signature inconnue");
  auto& M = FFormateur.GetMethodesParametrees();
  TypeOctets LCle;
  TypeOctets LVecteur;
  if (LMineure <= 2) {
    LireProduitEtVersionAncien();
    if (LMineure == 0) {
      FEntete.EnteteZurUriz.NombreZudDonnees = FFormateur.LireInteger();
    } else if (LMineure == 1) {
      uint8_t LOctets[44];
      FFormateur.LireBuffer(LOctets, sizeof(LOctets));
      std::memcpy(&FEntete.EnteteZurUriz.NombreZudDonnees, LOctets, 4);
      FEntete.EnteteZurUriz.IdentifiantBase = LireChaineCourte(LOctets + 4, TypeEnteteZurUriz::KLongueurIdentifiant);
    } else {
      LireEnteteBrut();
    }
  } else {
    FEntete.ProduitEcrivain = M.Lire<TypeProduitVexorSystemes>();
    if (LMineure >= 4) {
      FEntete.TypeLogicielEcrivain = M.Lire<TypeGenreApplicationVexor>();
      FEntete.PaysDistribution = M.Lire<TypePaysDistribution>();
    }
    FEntete.VersionBase = LireVersion();
    LireEnteteBrut();
    if (LMineure == 5) {
      LCle = FFormateur.LireBytes();
      LVecteur = FFormateur.LireBytes();
      if (LCle.size() > KTailleMaxCle || LVecteur.size() > KTailleMaxCle) LeverErreurLectureFlux();
    }
  }
  FEntete.InfosChiffrement = LCle.empty() ? TypeInfosChiffrementBase::CreateDepuisGuids(true)
                                          : TypeInfosChiffrementBase::Create(LCle, LVecteur, false);
  if (!VersionPlausible(FEntete.VersionBase)) LeverLecture("Erreur lecture Entete version non raisonnable");
  return FEntete;
}

bool TFormatFichierBase::TesterTag(const char* ATag) {
  TFlux& S = FFormateur.GetStream();
  const int64_t LDebut = S.Position();
  const std::string LTag(ATag);
  int32_t LLongueur = 0;
  std::string LOctets(LTag.size(), '\0');
  const bool LTrouve = S.Restant() >= 4 + static_cast<int64_t>(LTag.size()) && S.Lire(&LLongueur, 4) == 4 &&
                       LLongueur == static_cast<int32_t>(LTag.size()) &&
                       S.Lire(LOctets.data(), LLongueur) == LLongueur && LOctets == LTag;
  if (!LTrouve) S.SetPosition(LDebut);
  return LTrouve;
}

int64_t TFormatFichierBase::LireTaille(const std::string& AMessageErreur) {
  TFlux& S = FFormateur.GetStream();
  const int32_t LTaille = FFormateur.LireInteger();
  if (LTaille < 0 || LTaille > S.Restant()) LeverLecture(AMessageErreur);
  return S.Position() + LTaille;
}

void TFormatFichierBase::VerifierFin(int64_t AFin, const std::string& AMessageErreur) {
  if (FFormateur.GetStream().Position() != AFin) LeverLecture(AMessageErreur);
}

void TFormatFichierBase::LireParametres(IContenuFichierBase& AContenu) {
  if (!TesterTag(KTagParametres)) LeverLecture("Signature parametres incorrecte");
  const std::string LMessage = "Problème taille lue et écrite";
  const int64_t LFin = LireTaille(LMessage);
  AContenu.LireParametres(FFormateur, LFin - FFormateur.GetStream().Position());
  VerifierFin(LFin, LMessage);
}

bool TFormatFichierBase::DonneeSuivante() {
  if (TesterTag(KTagDonnee)) return true;
  if (FFormat.GestionEnteteZurUriz && FNombreDonneesLues != FEntete.EnteteZurUriz.NombreZudDonnees)
    LeverLecture("Nombre de tables lues inférieur au nombre de tables écrites");
  return false;
}

TRef<IResultat> TFormatFichierBase::LireDonnee(IContenuFichierBase& AContenu, TDonneeFichierBase** ALue) {
  if (ALue) *ALue = nullptr;
  TypeEnteteZudDonnee LEntete;
  LEntete.NomDonnee = LireTexte();
  LEntete.NomDeLaClasse = LireTexte();
  const std::string LMessage =
      Formater("Différence de taille écrite et lue de la netdonnee %s", {LEntete.NomDonnee});
  const int64_t LFin = LireTaille(LMessage);
  TFlux& S = FFormateur.GetStream();
  TRef<IResultat> LResultat;
  TDonneeFichierBase* LDonnee = AContenu.ChercherDonnee(LEntete.NomDonnee);
  if (!LDonnee || LDonnee->Ignoree()) {
    S.SetPosition(LFin);
    LResultat = Erreur(Formater("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)",
                                {LEntete.NomDonnee}));
  } else {
    if (ALue) *ALue = LDonnee;
    try {
      LResultat = LDonnee->LireContenu(FFormateur, LFin - S.Position());
    } catch (const EExceptionDeserializationZudDonnee& E) {
      LResultat = const_cast<EExceptionDeserializationZudDonnee&>(E).GetResultat();
    }
  }
  ++FNombreDonneesLues;
  VerifierFin(LFin, LMessage);
  return LResultat;
}

bool TFormatFichierBase::CommandeSuivante() { return TesterTag(KTagCommande); }

bool TFormatFichierBase::CommandeEntiere() {
  TFlux& S = FFormateur.GetStream();
  int32_t LTaille = -1;
  const int64_t LDebut = S.Position();
  const bool LLue = S.Restant() >= 4 && S.Lire(&LTaille, 4) == 4;
  const bool LEntiere = LLue && LTaille >= 0 && LTaille <= S.Restant();
  S.SetPosition(LDebut);
  return LEntiere;
}

void TFormatFichierBase::LireCommande(IContenuFichierBase& AContenu) {
  const std::string LMessage = Formater("LireCommande %s : Erreur chargement", {FNomFichier});
  const int64_t LFin = LireTaille(LMessage);
  AContenu.LireCommande(FFormateur, LFin - FFormateur.GetStream().Position());
  VerifierFin(LFin, LMessage);
}

int32_t TFormatFichierBase::LireVersionEtInfosChiffrement(TypeVersion& AVersion, TypeProduitVexorSystemes& AProduit,
                                                          TypeInfosChiffrementBase& AInfos) {
  AProduit = FFormat.ProduitFormat;
  TFlux& S = FFormateur.GetStream();
  const int64_t LPosition = S.Position();
  int32_t LCode = 1;
  try {
    S.SetPosition(0);
    LireEntete();
    AVersion = FEntete.VersionBase;
    AInfos = FEntete.InfosChiffrement;
  } catch (const std::exception&) {
    LCode = -1;
  }
  S.SetPosition(LPosition);
  return LCode;
}

}  // namespace qv
