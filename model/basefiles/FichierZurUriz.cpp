#include "model/basefiles/FichierZurUriz.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/base/Encodages.h"
#include "core/base/Formater.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "platform/RemplacementFichier.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr int64_t KTailleTranche = 1 << 20;
constexpr mode_t KModeFichierParDefaut = 0644;

// The whole of ASource put in place of ADestination in one step; false on failure.
bool RemplacerParFlux(TFlux& ASource, const std::string& ADestination) {
  platform::TRemplacementFichier LRemplacement(ADestination);
  if (!LRemplacement.EstOuvert()) return false;
  ASource.SetPosition(0);
  std::vector<uint8_t> LTampon(static_cast<size_t>(KTailleTranche));
  for (;;) {
    const int64_t LLu = ASource.Lire(LTampon.data(), KTailleTranche);
    if (LLu <= 0) break;
    if (!LRemplacement.Ecrire(LTampon.data(), static_cast<size_t>(LLu))) return false;
  }
  return LRemplacement.Valider(KModeFichierParDefaut);
}

mode_t ModeFichier(const std::string& ANom) {
  struct stat LStat {};
  return ::stat(ANom.c_str(), &LStat) == 0 ? (LStat.st_mode & 07777) : KModeFichierParDefaut;
}

// A command section: the string "CMD", then the Int32 size of what follows.
constexpr uint8_t KTagSection[7] = {3, 0, 0, 0, 'C', 'M', 'D'};
constexpr size_t KFinTailleSection = sizeof(KTagSection) + 4;
constexpr size_t KOctetHautTaille = KFinTailleSection - 1;

bool CommenceParSectionCommande(const TypeOctets& AOctets) {
  return AOctets.size() > KFinTailleSection && std::equal(std::begin(KTagSection), std::end(KTagSection), AOctets.begin()) &&
         (AOctets[KOctetHautTaille] & 0x80) == 0;
}

[[noreturn]] void LeverPhysique(const std::string& AMessage) {
  throw EExceptionEcritureFichierPhysique(Erreur(AMessage));
}

}  // namespace

TFichierZurUriz::TFichierZurUriz(IBaseFichierZud* AZurUriz, std::string AExtension,
                                 std::vector<TypeFormatFichierBase> AFormats)
    : TAvecInterfaces(true), FZurUriz(AZurUriz), FExtension(std::move(AExtension)), FFormats(std::move(AFormats)) {}

TFichierZurUriz::~TFichierZurUriz() {
  for (TDonneeFichierBase* L : FZudDonnees) L->DesabonnerDestruction(this);
  LibererFichier();
}

void TFichierZurUriz::LibererFichier() {
  TObjet::Liberer(FFichier);
  FFichier = nullptr;
}

void TFichierZurUriz::SetExtension(const std::string& AExtension) {
  FExtension = AExtension;
  if (!FNomComplet.empty()) FNomComplet = std::filesystem::path(FNomComplet).replace_extension(FExtension).string();
}

void TFichierZurUriz::SetNomFichier(const std::string& ANom, bool AAvecExtension) {
  if (ANom.empty()) return;
  const std::filesystem::path LNom(ANom);
  if (AAvecExtension && LNom.has_extension()) FExtension = LNom.extension().string();
  FNomComplet = std::filesystem::path(LNom).replace_extension(FExtension).string();
}

bool TFichierZurUriz::EstValide() {
  TFluxFichierPartage* LFlux = FFichier ? FFichier->FluxFichier() : nullptr;
  return FFichier && (!LFlux || LFlux->EstValide());
}

bool TFichierZurUriz::Existe() {
  std::error_code LErreur;
  return !FNomComplet.empty() && std::filesystem::exists(FNomComplet, LErreur);
}

bool TFichierZurUriz::Supprimer() {
  if (!Existe()) return true;
  return ::unlink(FNomComplet.c_str()) == 0;
}

TRef<IResultat> TFichierZurUriz::ReinitialiserFichier(const std::string& ANom) {
  std::error_code LErreur;
  if (!std::filesystem::exists(ANom, LErreur)) return nullptr;
  const std::string LMessage = Formater("Impossible de copier le fichier %s en %s", {FNomComplet, ANom});
  // Emptied in one step: a failure leaves the old content whole under its name.
  try {
    std::unique_ptr<TFichierReseau, TLibererObjet> LNouveau(TFichierReseau::CreerFichier(ANom, GOF_LectureEcriture));
  } catch (const std::exception&) {
    return Erreur(LMessage);
  }
  return nullptr;
}

TRef<IResultat> TFichierZurUriz::CopierVers(const std::string& ADestination, bool ADepuisDisque) {
  bool LCopie = false;
  try {
    if (ADepuisDisque && Existe()) {
      std::unique_ptr<TFichierReseau, TLibererObjet> LSource(TFichierReseau::Ouvrir(FNomComplet, GOF_LectureSeule, false));
      LCopie = RemplacerParFlux(LSource->Flux(), ADestination);
    } else if (!ADepuisDisque && FFichier) {
      const int64_t LPosition = FFichier->Flux().Position();
      LCopie = RemplacerParFlux(FFichier->Flux(), ADestination);
      FFichier->Flux().SetPosition(LPosition);
    }
  } catch (const std::exception&) {
    LCopie = false;
  }
  if (LCopie) return nullptr;
  return Erreur(Formater("Impossible de copier le fichier %s en %s", {FNomComplet, ADestination}));
}

void TFichierZurUriz::CopierDansFormateur(IFormatter& AFormateur, bool AEnFlux) {
  const bool LOuvertIci = !FFichier;
  if (LOuvertIci) FFichier = TFichierReseau::Ouvrir(FNomComplet, GOF_LectureSeule, true);
  try {
    TFlux& S = FFichier->Flux();
    S.SetPosition(0);
    if (AEnFlux) {
      TRef<IBinaryFormatter> LBinaire = Interroger<IBinaryFormatter>(&AFormateur);
      if (!LBinaire) throw EArgumentInvalide("Le formateur ne sait pas écrire un flux");
      LBinaire->EcrireFlux(S);
    } else if (CopierParTranches(S, AFormateur.GetStream(), S.Taille()) != S.Taille()) {
      throw EExceptionEcritureFichier(Erreur("Taille écrite non valide"));
    }
  } catch (...) {
    if (LOuvertIci) LibererFichier();
    throw;
  }
  if (LOuvertIci) LibererFichier();
}

TRef<IResultat> TFichierZurUriz::Creer(TypeModeOuvertureFichier AMode) {
  LibererFichier();
  try {
    FFichier = TFichierReseau::CreerFichier(FNomComplet, AMode);
  } catch (const std::exception&) {
    FFichier = nullptr;
  }
  return FFichier ? nullptr : Erreur(Formater("Impossible de créer le fichier %s", {FNomComplet}));
}

TRef<IResultat> TFichierZurUriz::Ouvrir(TypeModeOuvertureFichier AMode, bool AAttendre) {
  if (FFichier) return nullptr;
  if (!Existe()) return Erreur(Formater("Le fichier %s n'existe pas", {FNomComplet}));
  try {
    FFichier = TFichierReseau::Ouvrir(FNomComplet, AMode, AAttendre);
  } catch (const std::exception&) {
    return Erreur(Formater("Impossible d'ouvrir le fichier %s", {FNomComplet}));
  }
  return nullptr;
}

void TFichierZurUriz::Fermer() { LibererFichier(); }

void TFichierZurUriz::ViderTampons() {
  FCommandesEcrites = false;
  TFluxFichierPartage* LFlux = FFichier ? FFichier->FluxFichier() : nullptr;
  if (LFlux && !LFlux->Synchroniser()) LeverPhysique("Erreur Flush");
}

int32_t TFichierZurUriz::Taille() {
  int64_t LTaille = 0;
  if (FFichier) {
    LTaille = FFichier->Flux().Taille();
  } else {
    std::error_code LErreur;
    const auto LTailleDisque = std::filesystem::file_size(FNomComplet, LErreur);
    LTaille = LErreur ? 0 : static_cast<int64_t>(LTailleDisque);
  }
  return static_cast<int32_t>(std::min<int64_t>(LTaille, INT32_MAX));
}

void TFichierZurUriz::VerifierOuRouvrir(bool ARouvrir) {
  if (EstValide()) return;
  if (!ARouvrir) throw EExceptionEcritureFichier(Erreur("Fichier ouvert invalide"));
  LibererFichier();
  TRef<IResultat> LErreur = Ouvrir(FZurUriz->ModeEnVigueur(), false);
  if (!LErreur) return;
  TRef<IResultat> LResultat;
  AjouterErreur(LErreur.Get(), LResultat, "RéOuverture fichier impossible");
  throw EExceptionEcritureFichier(LResultat);
}

int32_t TFichierZurUriz::AjouterZudDonnee(TDonneeFichierBase* ADonnee) {
  const auto LTrouve = std::find(FZudDonnees.begin(), FZudDonnees.end(), ADonnee);
  if (LTrouve != FZudDonnees.end()) return static_cast<int32_t>(LTrouve - FZudDonnees.begin());
  FZudDonnees.push_back(ADonnee);
  ADonnee->AbonnerDestruction(this, [this](TDonneeFichierBase* ADetruite) { RetirerZudDonnee(ADetruite); });
  return static_cast<int32_t>(FZudDonnees.size() - 1);
}

void TFichierZurUriz::RetirerZudDonnee(TDonneeFichierBase* ADonnee) {
  std::erase(FZudDonnees, ADonnee);
  ADonnee->DesabonnerDestruction(this);
}

void TFichierZurUriz::BasculerEnvoiPartiel(bool AValeur) {
  for (TDonneeFichierBase* L : FZudDonnees)
    if (auto* LZud = dynamic_cast<TDonneeZud*>(L)) LZud->Donnee().SetEnvoiPartiel(AValeur);
}

void TFichierZurUriz::PermuterZudDonnees(const std::string& ANom1, const std::string& ANom2) {
  auto Chercher = [this](const std::string& ANom) {
    const auto L = std::find_if(FZudDonnees.begin(), FZudDonnees.end(),
                                [&](TDonneeFichierBase* D) { return D->NomDonnee() == ANom; });
    if (L == FZudDonnees.end()) throw EArgumentInvalide(Formater("Donnée %s absente du fichier", {ANom}));
    return L;
  };
  std::iter_swap(Chercher(ANom1), Chercher(ANom2));
}

void TFichierZurUriz::EcrireCommandes(const std::vector<TypeOctets>& ASections) {
  const std::string LMessage = Formater("TZudFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomComplet});
  FCommandesEcrites = true;
  if (!FFichier) throw EExceptionEcritureFichier(Erreur(LMessage));
  TypeOctets LAjout;
  for (const TypeOctets& L : ASections) LAjout.insert(LAjout.end(), L.begin(), L.end());
  TFlux& S = FFichier->Flux();
  const int64_t LTailleAvant = S.Taille();
  // A commit goes in with its first section's size made negative, which no whole section
  // has: a reader stops there and cuts the commit off with whatever follows. Once all of it
  // is on the disk, one byte turns the size back, so a crash leaves the commit whole or
  // absent, never some of its sections.
  const bool LAConfirmer = CommenceParSectionCommande(LAjout);
  const uint8_t LOctetConfirme = LAConfirmer ? LAjout[KOctetHautTaille] : 0;
  try {
    if (LAConfirmer) LAjout[KOctetHautTaille] = static_cast<uint8_t>(LOctetConfirme | 0x80);
    TFluxMemoire LMemoire(std::string_view(reinterpret_cast<const char*>(LAjout.data()), LAjout.size()));
    S.SetPosition(LTailleAvant);
    if (CopierParTranches(LMemoire, S, LMemoire.Taille()) != LMemoire.Taille())
      throw EExceptionEcritureFichier(Erreur("Taille écrite non valide"));
    if (LAConfirmer) {
      LAjout[KOctetHautTaille] = LOctetConfirme;
      TFluxFichierPartage* LFichier = FFichier->FluxFichier();
      if (LFichier && !LFichier->Synchroniser()) throw EExceptionEcritureFichier(Erreur("Erreur Flush"));
      S.SetPosition(LTailleAvant + KOctetHautTaille);
      if (S.Ecrire(&LOctetConfirme, 1) != 1) throw EExceptionEcritureFichier(Erreur("Taille écrite non valide"));
      S.SetPosition(S.Taille());
    }
  } catch (const std::exception& E) {
    // A torn section at the end would make the whole journal unreadable: cut it off.
    try {
      S.SetTaille(LTailleAvant);
    } catch (const std::exception&) {
    }
    if (const auto* LZud = dynamic_cast<const EExceptionEcritureFichier*>(&E)) throw *LZud;
    throw EExceptionEcritureFichier(Erreur(E.what()));
  }
  if (!FVerificateurFlux) return;
  try {
    FVerificateurFlux->VerifierAjout(LAjout, S);
  } catch (const std::exception&) {
  }
}

// ---- full write

void TFichierZurUriz::EcrireParametres(IFormatter& AFormateur) {
  EcrireParametres(FResultatParametres, AFormateur);
}

void TFichierZurUriz::LireParametres(IFormatter& AFormateur, int64_t) { LireParametres(FResultatParametres, AFormateur); }

TDonneeFichierBase* TFichierZurUriz::ChercherDonnee(const std::string& ANom) {
  return FZurUriz->ChercherZudDonnee(FTraduireNom ? FTraduireNom(ANom, FVersionLue) : ANom);
}

void ControlerProduitLu(IBaseFichierZud& ABase, TypeProduitVexorSystemes AProduit) {
  TRef<IProduitsAcceptesZurUriz> LProduits = InterfaceDe<IProduitsAcceptesZurUriz>(dynamic_cast<TObjetInterfacable*>(&ABase));
  if (LProduits && !LProduits->ProduitAccepte(static_cast<uint8_t>(AProduit)))
    throw EExceptionLectureStream(Erreur("Fichier profils avec mauvais nom de produit"));
}

void TFichierZurUriz::LireCommande(IFormatter& AFormateur, int64_t ATaille) {
  if (FPremiereCommande) {
    FZurUriz->AvantPremiereCommande();
    FPremiereCommande = false;
  }
  FZurUriz->LireEtExecuterCommande(AFormateur, ATaille);
}

void TFichierZurUriz::EcrireImage(TRef<IResultat>& AResultat, TFichierReseau& AMemoire, IProgression* AProgression) {
  const std::string LPrefixe = Formater("TZudFichier.Ecrire : Erreur sur écriture %s", {FNomComplet});
  TBinaryFormatter& F = AMemoire.Formateur();
  F.SetContexte(FContexte);
  TFormatFichierBase LFormat(FFormats.front(), F, FNomComplet);
  FResultatParametres = nullptr;
  LFormat.EcrireEnteteEtParametres(FZurUriz->EnteteAEcrire(), *this);
  Rassembler(FResultatParametres, AResultat, LPrefixe);
  TRef<IResultat> LDonnees;
  for (TDonneeFichierBase* LDonnee : FZudDonnees) {
    Rassembler(LFormat.EcrireDonnee(*LDonnee), LDonnees, Formater("%s : Erreur d'écriture", {FNomComplet}));
    if (AProgression) AProgression->Avancer();
  }
  Rassembler(LDonnees, AResultat, LPrefixe);
}

void TFichierZurUriz::RemplacerFichierPar(const TFluxMemoire& AImage, TFichierReseau*& AFichier) {
  TFluxFichierPartage* LFlux = AFichier ? AFichier->FluxFichier() : nullptr;
  if (!LFlux) {
    // A file object over memory (a stream provider's) is rewritten in place.
    TFluxMemoire LSource(std::string_view(reinterpret_cast<const char*>(AImage.Octets().data()), AImage.Octets().size()));
    AFichier->Flux().SetTaille(0);
    AFichier->Flux().SetPosition(0);
    if (CopierParTranches(LSource, AFichier->Flux(), LSource.Taille()) != LSource.Taille())
      LeverPhysique("Taille écrite non valide");
    return;
  }
  const std::string LNom = LFlux->NomFichier();
  const TypeModeOuvertureFichier LMode = FZurUriz->ModeEnVigueur();
  platform::TRemplacementFichier LRemplacement(LNom);
  if (!LRemplacement.EstOuvert()) LeverPhysique(Formater("Création impossible de %s : %s", {LNom, std::strerror(errno)}));
  const auto& LOctets = AImage.Octets();
  for (size_t LEcrit = 0; LEcrit < LOctets.size();) {
    const size_t LTranche = std::min<size_t>(KTailleTranche, LOctets.size() - LEcrit);
    if (!LRemplacement.Ecrire(LOctets.data() + LEcrit, LTranche)) LeverPhysique("Taille écrite non valide");
    LEcrit += LTranche;
  }
  // The new file is held in the mode in force before it takes the name: no other opener
  // can slip in between.
  const int LDescripteur = ::open(LRemplacement.NomTemporaire().c_str(),
                                  (TFluxFichierPartage::ModeEcriture(LMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (LDescripteur < 0) LeverPhysique(Formater("Ouverture impossible de %s", {LRemplacement.NomTemporaire()}));
  const int LVerrou = TFluxFichierPartage::VerrouDuMode(LMode);
  if (LVerrou != 0) ::flock(LDescripteur, LVerrou | LOCK_NB);
  if (!LRemplacement.Valider(ModeFichier(LNom))) {
    const std::string LRaison = std::strerror(errno);
    ::close(LDescripteur);
    LeverPhysique(Formater("Remplacement impossible de %s : %s", {LNom, LRaison}));
  }
  TObjet::Liberer(AFichier);
  AFichier = qv::Creer<TFichierReseau>(qv::Creer<TFluxFichierPartage>(LDescripteur, LNom), true);
  AFichier->Flux().SetPosition(AFichier->Flux().Taille());
}

void TFichierZurUriz::EcrireUneFois(TRef<IResultat>& AResultat, IFormatter* ACible, bool AEnFlux, bool ANotifierAvant,
                                    bool ANotifierApres, IProgression* AProgression) {
  const bool LPropreFichier = !ACible;
  if (LPropreFichier && !FFichier) VerifierOuRouvrir(true);
  const std::string LPrefixe = Formater("TZudFichier.Ecrire : Erreur sur écriture %s", {FNomComplet});
  TFluxMemoire LImage;
  // A base rewritten is about as large as the file it replaces: its image starts at that
  // size and a little more, instead of doubling its way there.
  if (FFichier) LImage.AjusterCapacite(FFichier->Flux().Taille() + FFichier->Flux().Taille() / 8);
  TFichierReseau* LMemoire = qv::Creer<TFichierReseau>(&LImage, false);
  TFichierReseau* LMisDeCote = FFichier;
  FFichier = LMemoire;
  auto Restaurer = [&] {
    FFichier = LMisDeCote;
    TObjet::Liberer(LMemoire);
  };
  bool LImageIncomplete = false;
  try {
    if (LPropreFichier && ANotifierAvant && FVerificateurFlux && LMisDeCote) {
      try {
        FVerificateurFlux->VerifierEcriture(LMisDeCote->Flux());
      } catch (const std::exception&) {
      }
    }
    if (FFormats.empty()) {
      Rassembler(Erreur("TZudFichier.Ecrire : Aucune classe d'écriture trouvée"), AResultat, LPrefixe);
      Restaurer();
      return;
    }
    EcrireImage(AResultat, *LMemoire, AProgression);
    LImageIncomplete = LPropreFichier && AResultat && AResultat->EstUneErreur();
    if (LImageIncomplete) {
      // An image that lost part of the base (a block that could not write all it holds)
      // never takes the place of the file: the base on disk stays whole, the caller hears of it.
    } else if (LPropreFichier) {
      try {
        RemplacerFichierPar(LImage, LMisDeCote);
      } catch (const EExceptionEcritureFichierPhysique&) {
        throw;
      } catch (const std::exception& E) {
        LeverPhysique(E.what());
      }
      if (ANotifierApres && FVerificateurFlux) {
        try {
          LImage.SetPosition(0);
          FVerificateurFlux->VerifierEcriture(LImage);
        } catch (const std::exception&) {
        }
      }
    } else if (AEnFlux) {
      TRef<IBinaryFormatter> LBinaire = Interroger<IBinaryFormatter>(ACible);
      if (!LBinaire) throw EArgumentInvalide("Le formateur ne sait pas écrire un flux");
      LBinaire->EcrireFlux(LImage);
    } else {
      LImage.SetPosition(0);
      if (CopierParTranches(LImage, ACible->GetStream(), LImage.Taille()) != LImage.Taille())
        LeverPhysique("Taille écrite non valide");
    }
  } catch (const EExceptionEcritureFichierPhysique& E) {
    Restaurer();
    Rassembler(ResultatDe(E), AResultat, LPrefixe);
    throw;
  } catch (const EExceptionZud& E) {
    Restaurer();
    Rassembler(ResultatDe(E), AResultat, LPrefixe);
    throw EExceptionEcritureFichier(AResultat);
  } catch (const std::exception& E) {
    Restaurer();
    Rassembler(Erreur(E.what()), AResultat, LPrefixe);
    throw EExceptionEcritureFichier(AResultat);
  }
  Restaurer();
  if (LImageIncomplete) throw EExceptionEcritureFichier(AResultat);
  if (LPropreFichier) ViderTampons();
}

void TFichierZurUriz::Ecrire(TRef<IResultat>& AResultat, IFormatter* ACible, bool AEnFlux, bool ANotifierAvant,
                             bool ANotifierApres, bool ARetenter, IProgression* AProgression) {
  try {
    EcrireUneFois(AResultat, ACible, AEnFlux, ANotifierAvant, ANotifierApres, AProgression);
  } catch (const EExceptionEcritureFichierPhysique& E) {
    if (!ARetenter) {
      AResultat = Erreur(E.what());
      throw;
    }
    VerifierOuRouvrir(true);
    AResultat = nullptr;
    // A physical failure comes after the whole image was built: its blocks were counted.
    Ecrire(AResultat, ACible, AEnFlux, ANotifierAvant, ANotifierApres, false, nullptr);
  }
}

// ---- full read

void TFichierZurUriz::LireTout(TRef<IResultat>& AResultat, std::vector<std::string>* AListeClasses) {
  const std::string LPrefixe = Formater("TZudFichier.Lire : Erreur de lecture %s", {FNomComplet});
  if (!FFichier) throw EExceptionFichierManquant(Erreur(Formater("Le fichier %s n'existe pas", {FNomComplet})));
  TFlux& S = FFichier->Flux();
  S.SetPosition(0);
  uint16_t LSignature = 0;
  const bool LSignatureLue = S.Lire(&LSignature, 2) == 2;
  S.SetPosition(0);
  const auto LFormat = std::find_if(FFormats.begin(), FFormats.end(),
                                    [&](const TypeFormatFichierBase& F) { return F.Signature == LSignature; });
  if (!LSignatureLue || LFormat == FFormats.end())
    throw EExceptionFormatFichierInconnu(Erreur("TZudFichier.Lire : Format de fichier inconnu"));
  TBinaryFormatter& F = FFichier->Formateur();
  F.SetContexte(FContexte);
  // The blocks of the file read their texts in the format's encoding; the file's own
  // formatter goes back to UTF-8, in which appended commands are written.
  F.SetEncoding(LFormat->TextesAnsi ? EncodageFormateurAnsi() : TEncodage::UTF8());
  struct TFinLecture {
    TFichierZurUriz& Fichier;
    TBinaryFormatter& Formateur;
    ~TFinLecture() {
      Formateur.SetEncoding(TEncodage::UTF8());
      Fichier.FTraduireNom = nullptr;
    }
  } LFinLecture{*this, F};
  TFormatFichierBase LLecteur(*LFormat, F, FNomComplet);
  FResultatParametres = nullptr;
  const TypeEnteteFichierBase& LEntete = LLecteur.LireEntete();
  if (LFormat->ControleProduit) ControlerProduitLu(*FZurUriz, LEntete.ProduitEcrivain);
  FTraduireNom = LFormat->TraduireNom;
  FVersionLue = LEntete.VersionBase;
  FZurUriz->AppliquerEntete(LEntete);
  LLecteur.LireParametres(*this);
  Rassembler(FResultatParametres, AResultat, LPrefixe);
  FZurUriz->FinLectureParametres();
  TRef<IResultat> LDonnees;
  try {
    while (LLecteur.DonneeSuivante()) {
      TDonneeFichierBase* LLue = nullptr;
      Rassembler(LLecteur.LireDonnee(*this, &LLue), LDonnees, "Erreur de lecture donnees");
      if (AListeClasses && LLue && !LLue->NomClasseLue().empty()) AListeClasses->push_back(LLue->NomClasseLue());
    }
  } catch (const EExceptionAbandonLecture&) {
    Rassembler(LDonnees, AResultat, LPrefixe);
    throw;
  }
  Rassembler(LDonnees, AResultat, LPrefixe);
  FPremiereCommande = true;
  int64_t LFinCommandes = S.Position();
  for (;;) {
    if (!LLecteur.CommandeSuivante() || !LLecteur.CommandeEntiere()) break;
    LLecteur.LireCommande(*this);
    LFinCommandes = S.Position();
  }
  if (LFinCommandes < S.Taille()) IgnorerFinDechiree(AResultat, LFinCommandes);
}

void TFichierZurUriz::IgnorerFinDechiree(TRef<IResultat>& AResultat, int64_t AFinCommandes) {
  // An append cut short by a crash: its commit was never reported, so the commands before
  // it make the base. The tail goes, or the next appends would land behind it and be lost.
  TFlux& S = FFichier->Flux();
  const int64_t LIgnores = S.Taille() - AFinCommandes;
  Rassembler(Erreur(Formater("Fin de fichier incomplète ignorée après la dernière commande entière (%d octets)", {LIgnores})),
             AResultat, Formater("TZudFichier.Lire : %s", {FNomComplet}));
  try {
    S.SetTaille(AFinCommandes);
  } catch (const std::exception&) {
  }
  S.SetPosition(AFinCommandes);
}

void TFichierZurUriz::Lire(TRef<IResultat>& AResultat, std::vector<std::string>* AListeClasses) {
  const std::string LPrefixe = Formater("TZudFichier.Lire : Erreur de lecture %s", {FNomComplet});
  try {
    LireTout(AResultat, AListeClasses);
  } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
    throw;
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& E) {
    Rassembler(ResultatDe(E), AResultat, LPrefixe);
    throw EExceptionFormatFichierInconnu(AResultat);
  } catch (const EExceptionZud& E) {
    Rassembler(ResultatDe(E), AResultat, LPrefixe);
    throw EExceptionLectureFichier(AResultat);
  } catch (const std::exception& E) {
    Rassembler(Erreur(E.what()), AResultat, LPrefixe);
    throw EExceptionLectureFichier(AResultat);
  }
}

}  // namespace qv
