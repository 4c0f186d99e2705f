#include "admin/utilisateurs/GestionBaseUtilisateurs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/system/MessageSimple.h"
#include "core/base/Formater.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "model/domains/Calendrier.h"
#include "platform/RemplacementFichier.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/ZurUrizUTI.h"

namespace qv {

namespace {

namespace fs = std::filesystem;
using fichierbase::Erreur;

constexpr const char* KMessageLecture = "Lecture de la base utilisateurs %s impossible (%s)";
// The users base carries every user's secrets: nobody else reads its files.
constexpr mode_t KModeFichiersUTI = 0600;

std::string NomSeul(const std::string& AFichier) { return fs::path(AFichier).filename().string(); }

std::string MessageDe(const TRef<IResultat>& R) { return R ? TexteCompletResultat(R.Get(), false, " | ") : std::string(); }

// The cause a read failure carries, rather than the generic text of the abandon.
std::string MessageDe(const std::exception& E) {
  if (const auto* L = dynamic_cast<const EResultat*>(&E)) {
    const std::string LCause = MessageDe(const_cast<EResultat*>(L)->GetResultat());
    if (!LCause.empty()) return LCause;
  }
  if (const auto* L = dynamic_cast<const Exception*>(&E)) return L->Message();
  return E.what();
}

void ProtegerFichier(const std::string& AFichier) {
  if (!AFichier.empty()) ::chmod(AFichier.c_str(), KModeFichiersUTI);
}

// Raises the lock failure of the users-base file with the message its state calls for.
class TGestionnaireResultatVerrouillageFichierUTI : public TAvecInterfaces<TObjetInterfacable, IObservateurOuverture> {
public:
  TGestionnaireResultatVerrouillageFichierUTI() : TAvecInterfaces(true) {}
  void SignalerOuverture(TZurUriz*, TypeModeOuvertureFichier) override {}
  void SignalerEchecOuverture(TZurUriz*, TypeModeOuvertureFichier, TypeModeOuvertureFichier ASuivant,
                              IFichierZurUriz& AFichiers) override {
    // The next mode may still succeed.
    if (ASuivant != GOF_Aucun) return;
    const std::string LFichier = AFichiers.GetNomFichier();
    const std::string LNom = NomSeul(LFichier);
    std::error_code LErreur;
    std::string LMessage;
    if (!fs::exists(LFichier, LErreur))
      LMessage = Formater("Vous ne possédez pas les droits permettant d'écrire le fichier %s", {LNom});
    else if (::access(LFichier.c_str(), W_OK) != 0)
      LMessage = Formater("Le fichier %s est en lecture seule.", {LNom});
    else
      LMessage = Formater("Le fichier %s est en cours d'utilisation.", {LNom});
    throw EExceptionVerrouillageFichier(Erreur(LMessage));
  }
};

}  // namespace

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(TRef<IInformationApplication> AInformationApplication,
                                                   TRef<IInstanciateurBase> AInstanciateur,
                                                   TGestionnaireInvocateursMultiples* AEvenements,
                                                   const std::string& ADossier, const std::string& ANomFichier,
                                                   uint8_t AOptionCreation)
    : TAvecInterfaces(true),
      FInformationApplication(std::move(AInformationApplication)),
      FInstanciateur(std::move(AInstanciateur)),
      FOptionCreation(AOptionCreation),
      FEvenements(AEvenements),
      FVerrouillage(InterfaceDe<IObservateurOuverture>(Creer<TGestionnaireResultatVerrouillageFichierUTI>())) {
  if (!FInstanciateur) throw EArgumentInvalide("Gestion de la base utilisateurs sans instanciateur !!");
  if (!ADossier.empty() && !ANomFichier.empty())
    FNomFichier = fs::absolute(fs::path(ADossier) / ANomFichier).lexically_normal().string();
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() { Liberer(); }

bool TGestionBaseUtilisateurs::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IGestionBaseUtilisateurs::IID) {
    auto* L = static_cast<IGestionBaseUtilisateurs*>(this);
    L->_AddRef();
    *AObj = L;
    return true;
  }
  return TAvecInterfaces::ObtenirInterface(AIID, AObj);
}

std::string TGestionBaseUtilisateurs::NomFichierParDefaut() { return std::string("BaseUtilisateurs") + KExtensionBaseUtilisateurs; }

std::string TGestionBaseUtilisateurs::NomCopieDatee(const std::string& AFichier, TDateTime AMoment) {
  int LAnnee = 0, LMois = 0, LJour = 0;
  DecoderDate(AMoment, LAnnee, LMois, LJour);
  // Rounded to the second, as the clock that stamped it would show it.
  const auto LSecondes = static_cast<int64_t>(std::llround((AMoment - std::floor(AMoment)) * 86400.0)) % 86400;
  const std::string LNom = Formater("%.4d%.2d%.2d%.2d%.2d%.2d.xprofils",
                                    {LAnnee, LMois, LJour, LSecondes / 3600, LSecondes / 60 % 60, LSecondes % 60});
  return (fs::path(AFichier).parent_path() / LNom).string();
}

void TGestionBaseUtilisateurs::Instancier() {
  TBaseXi* LBase = nullptr;
  TZurUriz* LZurUriz = nullptr;
  try {
    FInstanciateur->CreerBase(0, LBase, LZurUriz);
  } catch (...) {
    if (LZurUriz) TObjet::Liberer(LZurUriz);
    if (LBase) TObjet::Liberer(LBase);
    throw;
  }
  FBase = dynamic_cast<TBaseXiUTI*>(LBase);
  FZurUriz = dynamic_cast<TZurUrizUTI*>(LZurUriz);
  if (!FBase || !FZurUriz) {
    FBase = nullptr;
    FZurUriz = nullptr;
    if (LZurUriz) TObjet::Liberer(LZurUriz);
    if (LBase) TObjet::Liberer(LBase);
    throw EArgumentInvalide("L'instanciateur ne construit pas une base utilisateurs !!");
  }
  FZurUriz->SetObservateurOuverture(FVerrouillage);
  FBaseSecondaireCreee = false;
  if (FEvenements) FEvenements->Invocateur<TEvenementCreationBaseUtilisateurs>()(FBase, FZurUriz);
}

void TGestionBaseUtilisateurs::Liberer() {
  if (!FBase && !FZurUriz) return;
  if (FEvenements) FEvenements->Invocateur<TEvenementLiberationBaseUtilisateurs>()(FBase, FZurUriz);
  TZurUrizUTI* LZurUriz = FZurUriz;
  TBaseXiUTI* LBase = FBase;
  FZurUriz = nullptr;
  FBase = nullptr;
  if (LZurUriz) {
    try {
      LZurUriz->Fermer();
    } catch (const std::exception&) {
      // Releasing goes on: the file is closed with the store.
    }
    TObjet::Liberer(LZurUriz);
  }
  if (LBase) TObjet::Liberer(LBase);
}

void TGestionBaseUtilisateurs::CreerBaseSecondaire(TBaseXiUTI*& ABase, TZurUrizUTI*& AZurUriz) {
  TBaseXi* LBase = nullptr;
  TZurUriz* LZurUriz = nullptr;
  FInstanciateur->CreerBase(1, LBase, LZurUriz);
  ABase = dynamic_cast<TBaseXiUTI*>(LBase);
  AZurUriz = dynamic_cast<TZurUrizUTI*>(LZurUriz);
  FBaseSecondaireCreee = true;
}

std::vector<TypeModeOuvertureFichier> TGestionBaseUtilisateurs::ModesOuverture() const {
  if (FZurUriz && FZurUriz->AccesPartage()) return {GOF_LectureEcriture};
  return {GOF_LectureEcritureExclusive};
}

void TGestionBaseUtilisateurs::Afficher(const std::string& AMessage) {
  FDernierMessage = AMessage;
  AfficherMessageErreur(AMessage, std::string());
}

int32_t TGestionBaseUtilisateurs::LireFichier(const std::string& AFichier,
                                              const std::vector<TypeModeOuvertureFichier>& AModes, std::string& AMessage) {
  AMessage.clear();
  if (!FZurUriz) throw Exception("Base utilisateurs non instanciée !!");
  try {
    TRef<IResultat> R;
    FZurUriz->LireBaseDepuisFichiers(R, AFichier, AModes);
    if (!R || !R->EstUneErreur()) return 0;
    AMessage = Formater(KMessageLecture, {NomSeul(AFichier), MessageDe(R)});
  } catch (const EExceptionVerrouillageFichier& E) {
    AMessage = E.Message();
    return 1;
  } catch (const std::exception& E) {
    AMessage = Formater(KMessageLecture, {NomSeul(AFichier), MessageDe(E)});
  }
  return 2;
}

bool TGestionBaseUtilisateurs::CreerFichier(bool AOptionCreation, std::string& AMessage) {
  AMessage.clear();
  try {
    TRef<IResultat> R;
    FZurUriz->CreerBaseVide(R, [](TZurUriz&) {}, false, AOptionCreation);
    if (!R || !R->EstUneErreur()) FZurUriz->CreerFichiers(R, FNomFichier, {GOF_LectureEcritureExclusive});
    if (R && R->EstUneErreur()) {
      AMessage = Formater(KMessageLecture, {FNomFichier, MessageDe(R)});
      return false;
    }
  } catch (const EExceptionVerrouillageFichier& E) {
    AMessage = E.Message();
    return false;
  } catch (const std::exception& E) {
    AMessage = Formater(KMessageLecture, {FNomFichier, MessageDe(E)});
    return false;
  }
  ProtegerFichier(FNomFichier);
  return true;
}

void TGestionBaseUtilisateurs::SauvegarderCopieDatee() {
  try {
    std::ifstream LSource(FNomFichier, std::ios::binary);
    if (!LSource) return;
    const std::string LOctets((std::istreambuf_iterator<char>(LSource)), std::istreambuf_iterator<char>());
    platform::EcrireFichierAtomique(NomCopieDatee(FNomFichier, Maintenant()), LOctets.data(), LOctets.size(),
                                    KModeFichiersUTI);
  } catch (const std::exception&) {
    // The copy is a courtesy: the new file is created whatever happens to it.
  }
}

uint8_t TGestionBaseUtilisateurs::Ouvrir(bool AEnregistrerApres, bool AOptionCreation) {
  FDernierMessage.clear();
  if (FNomFichier.empty()) return ROBU_SansNomFichier;
  std::string LMessage;
  uint8_t LResultat;
  std::error_code LErreur;
  if (fs::exists(FNomFichier, LErreur)) {
    switch (LireFichier(FNomFichier, ModesOuverture(), LMessage)) {
      case 0:
        LResultat = ROBU_Lue;
        break;
      case 1:
        LResultat = ROBU_FichierInaccessible;
        break;
      default:
        Afficher(LMessage);
        SauvegarderCopieDatee();
        LResultat = CreerFichier(AOptionCreation, LMessage) ? ROBU_RecreeApresEchecLecture : ROBU_FichierInaccessible;
        break;
    }
  } else {
    LResultat = CreerFichier(AOptionCreation, LMessage) ? ROBU_Creee : ROBU_EchecCreation;
  }
  if (LResultat == ROBU_FichierInaccessible || LResultat == ROBU_EchecCreation) {
    Afficher(LMessage);
    return LResultat;
  }
  if (AEnregistrerApres && !Enregistrer()) LResultat = ROBU_EchecEnregistrement;
  return LResultat;
}

bool TGestionBaseUtilisateurs::Enregistrer() {
  if (!FZurUriz) return true;
  const TypeModeOuvertureFichier LMode = FZurUriz->ModeEnVigueur();
  if (LMode != GOF_LectureEcriture && LMode != GOF_LectureEcritureExclusive) return true;
  try {
    TRef<IResultat> R;
    FZurUriz->Enregistrer(R);
    return !R || !R->EstUneErreur();
  } catch (const std::exception&) {
    return false;
  }
}

void TGestionBaseUtilisateurs::EcrireDansFlux(TFlux& AFlux) {
  if (!FZurUriz) throw Exception("Base utilisateurs non instanciée !!");
  if (FZurUriz->FichiersOuverts() && !FZurUriz->VerifierValiditeFichiersOuverts(true))
    throw EExceptionEcritureFichier(Erreur("Echec VerifierValiditeFichiersOuverts"));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
  TRef<IResultat> R;
  FZurUriz->EcrireBase(R, F.get(), KEcrireEnFlux);
  if (R && R->EstUneErreur()) throw EExceptionEcritureFichier(R);
  FZurUriz->EcrireControlesServeurs(*F);
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TFlux& AFlux) {
  if (!FZurUriz) throw Exception("Base utilisateurs non instanciée !!");
  AFlux.SetPosition(0);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
  TRef<IResultat> R;
  try {
    FZurUriz->LireBaseDepuisStream(R, *F, nullptr, KLireFluxAgglomeres);
  } catch (const EResultat& E) {
    // The cause, not the generic text of the abandon.
    throw EExceptionLectureStream(fichierbase::Erreur(MessageDe(E)));
  }
  if (R && R->EstUneErreur()) throw EExceptionLectureStream(R);
  FZurUriz->LireControlesServeurs(*F);
}

bool TGestionBaseUtilisateurs::RemplacerFichier(const std::string& AFichier) {
  Liberer();
  Instancier();
  std::string LErreurLecture;
  std::exception_ptr LException;
  try {
    if (LireFichier(AFichier, {GOF_LectureEcritureExclusive}, LErreurLecture) == 0) {
      TRef<IResultat> R;
      FZurUriz->EnregistrerSous(R, FNomFichier, {GOF_LectureEcritureExclusive});
      if (R && R->EstUneErreur()) LErreurLecture = MessageDe(R);
      ProtegerFichier(FNomFichier);
    }
  } catch (...) {
    LException = std::current_exception();
  }
  // Whatever happened, the manager ends with the configured file open again.
  Liberer();
  Instancier();
  const bool LRelu = Ouvrir(false, false) == ROBU_Lue;
  if (LException) std::rethrow_exception(LException);
  if (!LErreurLecture.empty()) throw Exception(LErreurLecture);
  if (!LRelu) throw Exception("Erreur relecture fichier profils suite à remplacement");
  return true;
}

bool TGestionBaseUtilisateurs::FusionnerFichier(const std::string&) { return false; }

TFlux* TGestionBaseUtilisateurs::GetFluxFichier() {
  if (!FZurUriz || !FZurUriz->FichiersOuverts()) return nullptr;
  TFichierReseau* L = FZurUriz->Fichiers().GetFichierReseau();
  return L ? &L->Flux() : nullptr;
}

}  // namespace qv
