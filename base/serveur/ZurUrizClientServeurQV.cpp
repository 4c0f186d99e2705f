#include "base/serveur/ZurUrizClientServeurQV.h"

#include <filesystem>
#include <system_error>

#include "base/planning/BaseXiQV.h"
#include "base/serveur/UtilitaireModificationTraduction.h"
#include "base/stored/ZudParametresQV.h"
#include "base/tables/TableQV_InformationBase.h"
#include "core/base/Formater.h"
#include "model/basefiles/EtatTemporaireZurUriz.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/FournisseursInfosTransaction.h"
#include "users/login/QuiUTI.h"

namespace qv {

namespace fs = std::filesystem;
using fichierbase::Erreur;

namespace {

constexpr const char* KTropAncienne =
    "%0:s ne permet pas de relire les bases enregistrées avec la version %1:s. Vous devez d'abord télécharger %2:s "
    "puis ouvrir et enregistrer votre base.";
constexpr const char* KConversionRefusee = "Après une mise à jour, seul un administrateur en modification peut convertir une base.";
constexpr uint32_t KOptionsSansNomProduit = 1;

// The formats of the product's files of before: a base they read may be too old to convert.
bool EstAncienFormatProduit(TClasseZudFormatter AClasse) {
  if (!AClasse) return false;
  const std::string L = AClasse->Nom();
  return L == "TSupFormatterQvbMonoFichier" || L == "TSupFormatterSMPMultiFichier" || L == "TZudDataBaseFormatterQV7";
}

uint32_t Majeur(const TypeVersion& A) { return A.Numeros.empty() ? 0 : A.Numeros[0]; }

TRef<IInformationApplication> InformationApplicationDe(TBaseXiQV* ABase) {
  TRef<IInformationApplication> L;
  if (ABase) ABase->Extensions().TryGet(L);
  return L;
}

}  // namespace

int32_t TZurUrizClientServeurQV::VerifierVersionLue(IListeZudFormatterClass& AListe, int32_t ACode,
                                                    TClasseZudFormatter AClasse, const TypeVersion& AVersionLue,
                                                    uint8_t AProduit, TRef<IResultat>& AErreur) {
  int32_t L = TZurUrizQV::VerifierVersionLue(AListe, ACode, AClasse, AVersionLue, AProduit, AErreur);
  if (L < 0) return L;
  if (Majeur(AVersionLue) != 0 && EstAncienFormatProduit(AClasse)) {
    if (TRef<IInformationApplication> I = InformationApplicationDe(BaseXiQV())) {
      const uint32_t LAnneeLue = 3 + I->AnneeVersion(Majeur(AVersionLue));
      const uint32_t LAnneeProgramme = I->AnneeVersion(Majeur(VersionProduit()));
      if (LAnneeLue < LAnneeProgramme) {
        AErreur = Erreur(Formater(KTropAncienne, {I->NomAvecVersion(4, KOptionsSansNomProduit),
                                                  I->NomAvecVersionDe(AVersionLue, 4, KOptionsSansNomProduit),
                                                  I->NomAvecVersionDe(TypeVersion::Create({LAnneeLue}), 1,
                                                                      KOptionsSansNomProduit)}));
        return -1;
      }
    }
    L = 1;
  }
  const bool LConversion = TypeVersion::Create(AVersionLue, 3) < TypeVersion::Create(VersionProduit(), 3);
  if (L == 1 && LConversion && !ConversionAutorisee()) {
    AErreur = Erreur(KConversionRefusee);
    return -1;
  }
  return L;
}

bool TZurUrizClientServeurQV::ConversionAutorisee() const {
  TBaseXiQV* B = BaseXiQV();
  TRef<ISessionUtilisateur> LSession = B ? B->SessionCourante() : nullptr;
  // Without a caller, the server converts on its own behalf.
  if (!LSession) return true;
  TQui* LQui = LSession->Qui();
  if (EstQuiApplication(LQui)) return true;
  uint32_t LUtilisateur = 0;
  if (!EstQuiUTI(LQui, LUtilisateur)) return false;
  TRef<IDroitsConversionBase> LDroits = LSession->Extension<IDroitsConversionBase>();
  return LDroits && LDroits->EstAdministrateurBase() && !LDroits->EstEnConsultation();
}

int32_t TZurUrizClientServeurQV::ApresLectureFichiers(const TypeVersion& AVersion, int32_t AValeur,
                                                      IProgression* AProgression) {
  const int32_t L = TZurUrizQV::ApresLectureFichiers(AVersion, AValeur, AProgression);
  TBaseXiQV* B = BaseXiQV();
  TXiInformationBase* LJournal = B ? B->Table<TXiInformationBase>() : nullptr;
  if (!LJournal) return L;
  TypeInformationBase LEntree;
  LJournal->InitialiserArticle(LEntree);
  LEntree.ResultatOperation = IBR_Ok;
  if (TypeVersion::Create(AVersion, 4) < TypeVersion::Create(VersionProduit(), 4)) {
    LEntree.Operation = IBO_ConversionFormatBase;
    LEntree.BaseInfo = AVersion;
  } else if (EnEtat(KEtatCreationFichiers)) {
    LEntree.Operation = IBO_Creation;
  } else {
    return L;
  }
  LJournal->Ajouter(LEntree);
  return L;
}

void TZurUrizClientServeurQV::Vider() {
  TZurUrizQV::Vider();
  if (BaseXiQV()) TModificationTraductionQV::ModifierTraductions(*BaseXiQV(), nullptr);
}

void TZurUrizClientServeurQV::ApresEnregistrerSous(const std::string& AAncienNom, IProgression* AProgression) {
  TZurUrizQV::ApresEnregistrerSous(AAncienNom, AProgression);
  CopierFichiersExternes(AAncienNom, GetNomFichier(), AProgression);
}

TRef<ITransactionZurUriz> TZurUrizClientServeurQV::CreerTransaction(bool ALocale) {
  TRef<ITransactionZurUriz> L = TZurUrizQV::CreerTransaction(ALocale);
  const TFournisseursInfosTransaction* LFournisseurs = BaseXi() ? TFournisseursInfosTransaction::Existant(*BaseXi()) : nullptr;
  if (!LFournisseurs) return L;
  try {
    LFournisseurs->AjouterA(*L);
  } catch (...) {
    // A level that cannot carry its caches' records must not stay open.
    L->Rollback();
    throw;
  }
  return L;
}

std::string RepertoireFichiersExternes(const std::string& AFichierBase) {
  return fs::path(AFichierBase).replace_extension().string();
}

namespace {
// A folder named after a base file that may be emptied: a real folder (no link), other than
// the file itself, directly inside the file's own folder.
bool DossierFichiersExternesSur(const fs::path& AFichier, const fs::path& ADossier) {
  const fs::path LNom = ADossier.filename();
  if (LNom.empty() || LNom == "." || LNom == ".." || ADossier == AFichier) return false;
  if (ADossier.parent_path() != AFichier.parent_path()) return false;
  std::error_code E;
  const fs::file_status S = fs::symlink_status(ADossier, E);
  return !E && (S.type() == fs::file_type::directory || S.type() == fs::file_type::not_found);
}
}  // namespace

bool CopierFichiersExternes(const std::string& AAncien, const std::string& ANouveau, IProgression* AProgression) {
  const fs::path LSource = RepertoireFichiersExternes(AAncien);
  const fs::path LCible = RepertoireFichiersExternes(ANouveau);
  if (LSource == LCible || !DossierFichiersExternesSur(fs::path(ANouveau), LCible)) return false;
  std::error_code E;
  fs::remove_all(LCible, E);
  if (fs::symlink_status(LSource, E).type() != fs::file_type::directory) return false;
  std::vector<fs::path> LFichiers;
  for (auto It = fs::recursive_directory_iterator(LSource, E); !E && It != fs::recursive_directory_iterator();
       It.increment(E))
    if (It->symlink_status().type() == fs::file_type::regular) LFichiers.push_back(It->path());
  if (AProgression) {
    AProgression->SetTitre("Copie des fichiers externes");
    AProgression->SetPosition(0);
    AProgression->SetMaximum(static_cast<int64_t>(LFichiers.size()));
    AProgression->Demarrer();
  }
  bool LCopie = false;
  for (const fs::path& F : LFichiers) {
    const fs::path LDestination = LCible / fs::relative(F, LSource, E);
    fs::create_directories(LDestination.parent_path(), E);
    if (fs::copy_file(F, LDestination, fs::copy_options::overwrite_existing, E)) LCopie = true;
    if (AProgression) AProgression->Avancer();
  }
  if (AProgression) AProgression->Terminer();
  return LCopie;
}

TZudFichierParametresQV::TZudFichierParametresQV(TZurUriz* AZurUriz)
    : TFichierZurUriz(AZurUriz, KExtensionBaseQV, FormatsDeListe(*ListeZudFormatterClassQV())), FZurUriz(*AZurUriz) {}

TZurUrizQV& TZudFichierParametresQV::Base() const {
  auto* L = dynamic_cast<TZurUrizQV*>(&FZurUriz);
  if (!L) throw EArgumentInvalide("Le fichier d'une base de planning demande une base de planning");
  return *L;
}

namespace {
// The order of the parameters section; the canary follows the single-workstation backup.
constexpr const char* KAvantCanary[] = {"PROPRIETES", "TPS",     "DP",      "LIBH",       "LIBS", "SIT",
                                        "STPR",       "CFG",     "PRMARCHV", "PRMSAUV",   "PRMSAUVMONO"};
constexpr const char* KApresCanary[] = {"ModifTraduction", "INDISPO", "Notation"};
constexpr const char* KCompetences = "Competences";

TZudParametresBaseQV& Forme(TZurUrizQV& ABase, const char* ANom) {
  TZudParametresBaseQV* L = ABase.ZudParametres(ANom);
  if (!L) throw EExceptionLectureFichier(Erreur(Formater("Paramètres de base %s non déclarés", {ANom})));
  return *L;
}
}  // namespace

void TZudFichierParametresQV::LireParametres(TRef<IResultat>&, IFormatter& AFormateur) {
  TZurUrizQV& B = Base();
  const TypeVersion LVersion = B.VersionBase();
  if (TypeVersion::Create(LVersion, 3) > TypeVersion::Create(B.VersionProduit(), 3)) {
    TRef<IInformationApplication> I = InformationApplicationDe(B.BaseXiQV());
    const bool LMemeVersion = TypeVersion::Create(LVersion, 2) == TypeVersion::Create(B.VersionProduit(), 2);
    if (I) throw EExceptionAbandonLectureVersionUlterieure(*I, LVersion, {}, false, LMemeVersion, nullptr);
    throw EExceptionLectureFichier(Erreur("La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure"));
  }
  TEtatTemporaire LLecture(B, KEtatLectureFichiers, !B.EnEtat(KEtatLectureFichiers));
  for (const char* N : KAvantCanary) Forme(B, N).Lire(AFormateur);
  if (LVersion < TypeVersion::Create({2020, 0, 0}))
    throw EExceptionLectureFichier(
        Erreur("Les paramètres d'import et d'export des bases antérieures à 2020 ne peuvent pas encore être relus"));
  TZudParametresBase::LireCanary(AFormateur);
  for (const char* N : KApresCanary) Forme(B, N).Lire(AFormateur);
  if (LVersion >= TypeVersion::Create({2022, 0})) Forme(B, KCompetences).Lire(AFormateur);
}

void TZudFichierParametresQV::EcrireParametres(TRef<IResultat>& AResultat, IFormatter& AFormateur) {
  TFichierZurUriz::EcrireParametres(AResultat, AFormateur);
  TZurUrizQV& B = Base();
  for (const char* N : KAvantCanary) Forme(B, N).Ecrire(AFormateur);
  TZudParametresBase::EcrireCanary(AFormateur);
  for (const char* N : KApresCanary) Forme(B, N).Ecrire(AFormateur);
  Forme(B, KCompetences).Ecrire(AFormateur);
  AResultat = nullptr;
}

TRef<IListeZudFormatterClass> TCustomInstanciateurBaseQV::CreerListeZudFormatterClass() {
  return ListeZudFormatterClassQV();
}

TRef<IFichierZurUriz> TCustomInstanciateurBaseQV::CreerFichierZurUriz(TZurUriz* AZurUriz) {
  auto* L = Creer<TZudFichierParametresQV>(AZurUriz);
  // The commands of the file name their blocks through the base's context, made just before.
  L->SetContexte(AZurUriz->ContexteSerialisation());
  return InterfaceDe<IFichierZurUriz>(L);
}

}  // namespace qv
