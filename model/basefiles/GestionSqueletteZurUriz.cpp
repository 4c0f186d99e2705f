#include "model/basefiles/GestionSqueletteZurUriz.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <filesystem>
#include <set>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"
#include "core/crypto/Empreintes.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/FichierReseau.h"

namespace qv {

namespace {

constexpr uint32_t KVersionEmpreintes = 2;
// The base's files are read from their locked copy.
constexpr uint8_t KEtatLectureCopieVerrouillee = 11;
// Digests longer than this are not digests.
constexpr int32_t KTailleMaxEmpreinte = 64;

using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

TFormateurPropre FormateurSur(TFlux& AFlux) {
  return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
}

void Tracer(TypeTraceFlux* ATrace, const std::string& ALigne) {
  if (ATrace) ATrace->push_back(ALigne);
}

template <class E>
std::string NomValeur(E AValeur) {
  return boost::describe::enum_to_string(AValeur, "");
}

std::string TexteBooleen(bool A) { return A ? "True" : "False"; }

uint32_t En32Bits(int64_t AValeur) {
  if (AValeur < 0 || AValeur > static_cast<int64_t>(UINT32_MAX))
    throw Exception(Formater("Taille %d hors des 32 bits du flux minimal", {AValeur}));
  return static_cast<uint32_t>(AValeur);
}

// Cardinal size, then the bytes of the range read from the base file.
void CopierPlage(IFormatter& ADest, TFlux& ABase, int64_t ADebut, int64_t ATaille) {
  if (ADebut < 0 || ATaille < 0 || ADebut > ABase.Taille() || ATaille > ABase.Taille() - ADebut)
    throw EReadError("Plage hors du fichier de base");
  ADest.EcrireCardinal(En32Bits(ATaille));
  const int64_t LPosition = ABase.Position();
  ABase.SetPosition(ADebut);
  TypeOctets LBloc(static_cast<size_t>(std::min<int64_t>(ATaille, 1 << 20)));
  for (int64_t LReste = ATaille; LReste > 0;) {
    const int64_t N = std::min<int64_t>(LReste, static_cast<int64_t>(LBloc.size()));
    if (ABase.Lire(LBloc.data(), N) != N) throw EReadError("Plage hors du fichier de base");
    ADest.EcrireBuffer(LBloc.data(), N);
    LReste -= N;
  }
  ABase.SetPosition(LPosition);
}

// The chunks of an element to send, as positions in the server's list.
std::vector<int32_t> ChunksAEnvoyer(const TypeTableauInfosDonneesBrute& AServeur,
                                    const std::vector<TypeEmpreinte>& AClient, int32_t ATailleEmpreinte) {
  std::vector<int32_t> L;
  size_t Q = 0;
  for (size_t I = 0; I < AServeur.size(); ++I) {
    const TypeInfosDonneesBrute& S = AServeur[I];
    bool LEnvoyer = S.Ordre < 0;
    if (!LEnvoyer && Q < AClient.size()) {
      const TypeOctets& H = AClient[Q].Hash;
      const size_t N = static_cast<size_t>(std::max(ATailleEmpreinte, 0));
      LEnvoyer = S.Empreinte.size() < N || H.size() < N || !std::equal(S.Empreinte.begin(), S.Empreinte.begin() + N, H.begin());
      ++Q;
    } else if (!LEnvoyer) {
      LEnvoyer = true;
    }
    if (LEnvoyer) L.push_back(static_cast<int32_t>(I));
  }
  return L;
}

}  // namespace

namespace UtilitairesSqueletteZudFichier {

TypeTableauEmpreintesElements DeserialiserEmpreintes(IFormatter& F, int32_t& ATailleEmpreinte) {
  ATailleEmpreinte = 0;
  if (F.LireCardinal() != KVersionEmpreintes) return {};
  TypeTableauEmpreintesElements LResultat;
  try {
    TFlux& S = F.GetStream();
    ATailleEmpreinte = F.LireInteger();
    if (ATailleEmpreinte < 0 || ATailleEmpreinte > KTailleMaxEmpreinte)
      throw EReadError(Formater("Taille d'empreinte hors limites : %d", {ATailleEmpreinte}));
    const int32_t E = F.LireInteger();
    // Name, kind and count: at least 12 bytes an element.
    if (E < 0 || E > S.Restant() / 12) throw EReadError(Formater("Nombre d'éléments hors limites : %d", {E}));
    for (int32_t I = 0; I < E; ++I) {
      TypeEmpreinteElementSquelette LElement;
      LElement.Nom = F.LireString();
      const int32_t LGenre = F.LireInteger();
      if (LGenre < 0 || LGenre > static_cast<int32_t>(GES_Commandes))
        throw EReadError(Formater("Genre d'élément hors limites : %d", {LGenre}));
      LElement.Genre = static_cast<TypeGenreElementSquelette>(LGenre);
      const int32_t K = F.LireInteger();
      if (K < 0 || K > S.Restant() / (ATailleEmpreinte + 1))
        throw EReadError(Formater("Nombre d'empreintes hors limites : %d", {K}));
      LElement.Empreintes.resize(static_cast<size_t>(K));
      for (TypeEmpreinte& L : LElement.Empreintes) {
        L.Hash.resize(static_cast<size_t>(ATailleEmpreinte));
        F.LireBuffer(L.Hash.data(), ATailleEmpreinte);
        if (F.LireBoolean()) {
          L.IdentDebut = F.LireCardinal();
          L.IdentFin = F.LireCardinal();
        }
      }
      LResultat.push_back(std::move(LElement));
    }
  } catch (const std::exception&) {
    return {};
  }
  return LResultat;
}

bool TrouverEmpreinteClient(const TypeTableauEmpreintesElements& AEmpreintes, const std::string& ANom,
                            TypeGenreElementSquelette AGenre, int32_t AIndexServeur,
                            const TypeEmpreinteElementSquelette*& AEmpreinteClient) {
  const auto Convient = [&](const TypeEmpreinteElementSquelette& E) { return E.Genre == AGenre && E.Nom == ANom; };
  AEmpreinteClient = nullptr;
  if (AIndexServeur >= 0 && static_cast<size_t>(AIndexServeur) < AEmpreintes.size() && Convient(AEmpreintes[AIndexServeur]))
    AEmpreinteClient = &AEmpreintes[AIndexServeur];
  else if (const auto LIt = std::find_if(AEmpreintes.begin(), AEmpreintes.end(), Convient); LIt != AEmpreintes.end())
    AEmpreinteClient = &*LIt;
  return AEmpreinteClient != nullptr;
}

TypeOctets FabriquerFluxEntete(const TSqueletteZudFichier& ASquelette, IZudFormatterMonoFichier& ALecteur,
                               const std::vector<std::string>& AZudDonneesAFiltrer) {
  TFluxMemoire LFlux;
  TFormateurPropre F = FormateurSur(LFlux);
  ALecteur.EcrireDepuisSquelette(ASquelette, *F, AZudDonneesAFiltrer, {GES_EnteteZudFichier, GES_EnteteZurUriz});
  return LFlux.Octets();
}

bool FabriquerFluxMinimal(IFormatter& ADest, IFormatter& ABaseServeur, TSqueletteZudFichier& ASquelette,
                          const TypeTableauEmpreintesElements& AEmpreintes,
                          const std::vector<std::string>& AZudDonneesAFiltrer, const TypeOctets& AFluxEntete,
                          TypeTraceFlux* ATrace, IVerificateurZudFlux* AVerificateur) {
  TFlux& LBase = ABaseServeur.GetStream();
  const int32_t N = ASquelette.GetNombreElements();
  const int32_t LCmd = ASquelette.GetNombreElements({GES_Commandes}) > 0 ? 1 : 0;
  if (static_cast<int64_t>(AEmpreintes.size()) != N - LCmd) return false;
  const int64_t LTailleFichier = LBase.Taille();
  En32Bits(LTailleFichier);
  int64_t LDebutCommandes = -1;
  int32_t LNombreEntrees = N;
  if (LCmd == 0 && N > 0) {
    const TElementSquelette& LDernier = ASquelette.GetElement(N - 1);
    if (LDernier.Debut() + LDernier.Taille() < LTailleFichier) {
      LDebutCommandes = LDernier.Debut() + LDernier.Taille();
      ++LNombreEntrees;
    }
  }
  Tracer(ATrace, Formater("CommandesDansSqueletteServeur = %s", {TexteBooleen(LCmd == 1)}));
  Tracer(ATrace, Formater("CommandesDansFichierServeur = %s", {TexteBooleen(LCmd == 1 || LDebutCommandes >= 0)}));
  int64_t T = LTailleFichier;
  ADest.EcrireCardinal(En32Bits(static_cast<int64_t>(AFluxEntete.size())));
  ADest.EcrireBuffer(AFluxEntete.data(), static_cast<int64_t>(AFluxEntete.size()));
  ADest.EcrireCardinal(static_cast<uint32_t>(LNombreEntrees));
  const std::set<std::string> LFiltres(AZudDonneesAFiltrer.begin(), AZudDonneesAFiltrer.end());
  for (int32_t I = 0; I < N; ++I) {
    TElementSquelette& E = ASquelette.GetElement(I);
    if (E.Genre() == GES_Commandes) {
      LDebutCommandes = E.Debut();
      continue;
    }
    Tracer(ATrace, "  ElementSquelette");
    Tracer(ATrace, Formater("    Nom    %s", {E.Nom()}));
    Tracer(ATrace, Formater("    Genre  %s", {std::string(NomValeur(E.Genre()))}));
    Tracer(ATrace, Formater("    Taille %d bytes", {E.Taille()}));
    TypeStatutFluxElementSquelette LStatut = SFES_CompletServeur;
    TypeTableauInfosDonneesBrute LChunks;
    std::vector<int32_t> LEnvoyes;
    if (E.Genre() == GES_ZudDonnee && LFiltres.contains(E.Nom())) {
      LStatut = SFES_FiltrerServeur;
      T -= E.Taille();
    } else if (E.Genre() == GES_ParametresBase || E.Genre() == GES_ZudDonnee) {
      const TypeEmpreinteElementSquelette* LClient = nullptr;
      if (!TrouverEmpreinteClient(AEmpreintes, E.Nom(), E.Genre(), I, LClient)) return false;
      LChunks = E.GetInfosDonneesBrute(ABaseServeur, LClient->Empreintes);
      LEnvoyes = ChunksAEnvoyer(LChunks, LClient->Empreintes, ASquelette.TailleEmpreinte());
      LStatut = LEnvoyes.empty() ? SFES_CompletClient
                : LEnvoyes.size() == LChunks.size() ? SFES_CompletServeur
                                                     : SFES_PartielClient;
      if (AVerificateur)
        AVerificateur->VerifierElement(E.Nom(), static_cast<int32_t>(LChunks.size()),
                                       static_cast<int32_t>(LClient->Empreintes.size()), LEnvoyes);
    }
    Tracer(ATrace, "    Statut = " + std::string(NomValeur(LStatut)));
    const int64_t LAvant = ADest.GetStream().Position();
    ADest.EcrireString(E.Nom());
    ADest.EcrireInteger(static_cast<int32_t>(LStatut));
    if (LStatut == SFES_PartielClient) {
      Tracer(ATrace, Formater("    NombreEmpreintesServeur = %d", {static_cast<int64_t>(LChunks.size())}));
      Tracer(ATrace, Formater("    NombreOrdreEmpreintesDifferentes = %d", {static_cast<int64_t>(LEnvoyes.size())}));
      ADest.EcrireCardinal(static_cast<uint32_t>(LChunks.size()));
      ADest.EcrireCardinal(static_cast<uint32_t>(LEnvoyes.size()));
      for (int32_t P : LEnvoyes) {
        const TypeInfosDonneesBrute& C = LChunks[P];
        Tracer(ATrace, Formater("      Ordre=%d  Debut=%d  Taille=%d", {C.Ordre, C.Debut, C.Taille}));
        ADest.EcrireInteger(C.Ordre);
        CopierPlage(ADest, LBase, C.Debut, C.Taille);
      }
    } else if (LStatut == SFES_CompletServeur) {
      CopierPlage(ADest, LBase, E.Debut(), E.Taille());
    }
    Tracer(ATrace, Formater("    Taille Flux envoyé %d bytes", {ADest.GetStream().Position() - LAvant}));
  }
  if (LDebutCommandes >= 0) {
    Tracer(ATrace, "  COMMANDES");
    Tracer(ATrace, Formater("    Taille commandes = %d bytes", {LTailleFichier - LDebutCommandes}));
    ADest.EcrireString("COMMANDES");
    ADest.EcrireInteger(static_cast<int32_t>(SFES_CompletServeur));
    CopierPlage(ADest, LBase, LDebutCommandes, LTailleFichier - LDebutCommandes);
  }
  ADest.EcrireCardinal(En32Bits(T));
  const bool LMd5 = GOptionsLibrairies.GestionTransfertFlux.CalculEmpreinteFluxComplet && AZudDonneesAFiltrer.empty();
  ADest.EcrireBoolean(LMd5);
  if (LMd5) {
    const TypeOctets LTout = [&] {
      TypeOctets L(static_cast<size_t>(LTailleFichier));
      const int64_t LPosition = LBase.Position();
      LBase.SetPosition(0);
      const int64_t LLu = LBase.Lire(L.data(), LTailleFichier);
      LBase.SetPosition(LPosition);
      if (LLu != LTailleFichier) throw EReadError("Plage hors du fichier de base");
      return L;
    }();
    const TypeEmpreinteMd5 LEmpreinte = CalculerMd5Octets(LTout);
    ADest.EcrireBuffer(&LEmpreinte, sizeof(LEmpreinte));
  }
  Tracer(ATrace, Formater("Taille Flux envoyé complet %d bytes", {ADest.GetStream().Position()}));
  return true;
}

}  // namespace UtilitairesSqueletteZudFichier

TRef<IListeZudFormatterClass> TBaseSqueletteZurUriz::ListeZudFormatterClass() {
  return TRef<IListeZudFormatterClass>(Base().ListeZudFormatterClass());
}

TZurUriz& TBaseSqueletteZurUriz::Base() const {
  if (!FZurUriz) throw Exception("Base fermée : pas de fichier de base");
  return *FZurUriz;
}

void TBaseSqueletteZurUriz::EcrireFluxComplet(TFlux& AFlux, const std::vector<std::string>& AZudDonneesAFiltrer) {
  if (!AZudDonneesAFiltrer.empty())
    throw Exception(Formater("Flux complet sans les tables demandées indisponible pour la base %s", {NomFichierBase()}));
  Base().EcrireVersStream("", -1, AFlux);
}

TGestionSqueletteZurUriz::TGestionSqueletteZurUriz(std::unique_ptr<TBaseSqueletteZurUriz> AAdaptateur)
    : TAvecInterfaces(true), FAdaptateur(std::move(AAdaptateur)), FZurUriz(*FAdaptateur) {}

TGestionSqueletteZurUriz::TGestionSqueletteZurUriz(TZurUriz& AZurUriz)
    : TGestionSqueletteZurUriz(std::make_unique<TBaseSqueletteZurUriz>(AZurUriz)) {
  FAuxiliaire = (AZurUriz.Options() & KOptionZurUrizAuxiliaire) != 0;
  FZurUrizLie = &AZurUriz;
  AZurUriz.Abonner(this, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenement(Z, E); });
  FDefinitions->SetFichierEnCours([this] {
    return FZurUrizLie && (FZurUrizLie->EnEtat(KEtatLectureCopieVerrouillee) || FZurUrizLie->EnEtat(KEtatEcritureFichierBase));
  });
}

TGestionSqueletteZurUriz::~TGestionSqueletteZurUriz() { Delier(); }

void TGestionSqueletteZurUriz::Delier() {
  if (!FZurUrizLie) return;
  FZurUrizLie->Desabonner(this);
  if (!FAuxiliaire) AffecterDefinitions(nullptr);
  FZurUrizLie = nullptr;
  FAdaptateur->Oublier();
}

void TGestionSqueletteZurUriz::AffecterDefinitions(IGestionDefinitionsBlocsZudXi* ADefinitions) {
  FZurUrizLie->AffecterGestionDefinitionBlocs(ADefinitions);
}

void TGestionSqueletteZurUriz::SurEvenement(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_DestructionBase) return Delier();
  if (FAuxiliaire) return;
  const bool LLecture = AEvenement == evt_AvantLectureDonnees && AZurUriz.EnEtat(KEtatLectureCopieVerrouillee);
  const bool LEcriture = AEvenement == evt_AvantEcritureBase && AZurUriz.EnEtat(KEtatEcritureFichierBase);
  if (!LLecture && !LEcriture) return;
  FDefinitions->Reinitialiser(AZurUriz.VersionBase() == AZurUriz.VersionProduit());
  AffecterDefinitions(FRefDefinitions.Get());
}

TGestionSqueletteZurUriz::TGestionSqueletteZurUriz(IBaseSquelette& AZurUriz) : TAvecInterfaces(true), FZurUriz(AZurUriz) {}

TGestionSqueletteZurUriz::TLecteurFichierBase TGestionSqueletteZurUriz::FormateurFichierBase() {
  TLecteurFichierBase L;
  const std::string LNom = FZurUriz.NomFichierBase();
  L.Fichier.reset(TFichierReseau::Ouvrir(LNom, GOF_LectureSeule, false));
  TRef<IListeZudFormatterClass> LListe = FZurUriz.ListeZudFormatterClass();
  if (!LListe) return L;
  TBinaryFormatter& F = L.Fichier->Formateur();
  TClasseZudFormatter LClasse = LListe->ClassePourFichier(F, std::filesystem::path(LNom).extension().string());
  if (!LClasse) return L;
  F.SetEncoding(LClasse->Encodage());
  L.Formateur.reset(LClasse->Creer(F));
  L.MonoFichier = Interroger<IZudFormatterMonoFichier>(L.Formateur->EnInterface());
  return L;
}

void TGestionSqueletteZurUriz::ReconstruireSquelette() {
  FSquelette.reset();
  try {
    TLecteurFichierBase LLecteur = FormateurFichierBase();
    if (LLecteur.MonoFichier) FSquelette = LLecteur.MonoFichier->ConstruireSquelette(FDecoupeur);
  } catch (const std::exception&) {
    FSquelette.reset();
  }
}

TypeOctets TGestionSqueletteZurUriz::ProduireFluxMinimal(const TypeOctets& AEmpreintesClient,
                                                         const std::vector<std::string>& AZudDonneesAFiltrer,
                                                         bool& AComplet, TypeTraceFlux* ATrace,
                                                         IVerificateurZudFlux* AVerificateur) {
  TFluxMemoire LSortie;
  TFormateurPropre LDest = FormateurSur(LSortie);
  AComplet = !FSquelette || AEmpreintesClient.empty();
  Tracer(ATrace, Formater("Taille empreintes client : %d bytes", {static_cast<int64_t>(AEmpreintesClient.size())}));
  if (!AComplet) {
    try {
      TFluxMemoire LFluxEmpreintes(std::string_view(reinterpret_cast<const char*>(AEmpreintesClient.data()),
                                                    AEmpreintesClient.size()));
      int32_t LTailleEmpreinte = 0;
      const TypeTableauEmpreintesElements LEmpreintes =
          UtilitairesSqueletteZudFichier::DeserialiserEmpreintes(*FormateurSur(LFluxEmpreintes), LTailleEmpreinte);
      TLecteurFichierBase LLecteur = FormateurFichierBase();
      if (!LLecteur.MonoFichier) {
        AComplet = true;
      } else if (LEmpreintes.empty() || LTailleEmpreinte != FSquelette->TailleEmpreinte()) {
        Tracer(ATrace, "Tailles empreintes client et serveur différentes");
        AComplet = true;
      } else {
        const TypeOctets LEntete =
            UtilitairesSqueletteZudFichier::FabriquerFluxEntete(*FSquelette, *LLecteur.MonoFichier, AZudDonneesAFiltrer);
        AComplet = !UtilitairesSqueletteZudFichier::FabriquerFluxMinimal(*LDest, *LLecteur.Formateur, *FSquelette,
                                                                        LEmpreintes, AZudDonneesAFiltrer, LEntete,
                                                                        ATrace, AVerificateur);
      }
    } catch (const std::exception& E) {
      Tracer(ATrace, std::string("Exception FabriquerFluxMinimal : ") + E.what());
      AComplet = true;
    }
  }
  if (AComplet) {
    LSortie.SetTaille(0);
    LSortie.SetPosition(0);
    FZurUriz.EcrireFluxComplet(LSortie, AZudDonneesAFiltrer);
  }
  Tracer(ATrace, std::string(80, '-'));
  return LSortie.Octets();
}

}  // namespace qv
