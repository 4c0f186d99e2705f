#include "core/base/Traductions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/base/Chaines.h"
#include "core/base/Encodages.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

constexpr const char* KMessageInstallation = "Installation incorrecte : impossible de charger le module de ressources.";

// Decodes the five XML entities and numeric references; anything else stays as written.
std::string DecoderEntites(std::string_view A) {
  std::string R;
  for (size_t I = 0; I < A.size(); ++I) {
    const size_t F = A[I] == '&' ? A.find(';', I) : std::string_view::npos;
    if (F == std::string_view::npos || F - I > 10) {
      R += A[I];
      continue;
    }
    const std::string_view E = A.substr(I + 1, F - I - 1);
    std::string LCar;
    if (E == "lt") LCar = "<";
    else if (E == "gt") LCar = ">";
    else if (E == "amp") LCar = "&";
    else if (E == "quot") LCar = "\"";
    else if (E == "apos") LCar = "'";
    else if (E.size() > 1 && E[0] == '#') {
      try {
        const bool LHexa = E[1] == 'x' || E[1] == 'X';
        const unsigned long C = std::stoul(std::string(E.substr(LHexa ? 2 : 1)), nullptr, LHexa ? 16 : 10);
        if (C > 0 && C <= 0x10FFFF && (C < 0xD800 || C > 0xDFFF)) LCar = CaractereEnUtf8(static_cast<char32_t>(C));
      } catch (const std::exception&) {
      }
    }
    if (LCar.empty()) {
      R += A[I];
      continue;
    }
    R += LCar;
    I = F;
  }
  return R;
}

// Line breaks become CR LF and the text is trimmed.
std::string NormaliserTexte(std::string_view A) { return Rogner(NormaliserSautsDeLigne(A)); }

// A DRC string value after L": \r, \n, \t, \xHHHH and a backslash before any other character.
std::string LireValeurDrc(std::string_view A, size_t& APosition) {
  std::u16string R;
  const std::u16string LTexte = EnUtf16(A.substr(APosition));
  size_t I = 0;
  for (; I < LTexte.size() && LTexte[I] != u'"'; ++I) {
    if (LTexte[I] != u'\\' || I + 1 >= LTexte.size()) {
      R += LTexte[I];
      continue;
    }
    const char16_t C = LTexte[++I];
    if (C == u'r') R += u'\r';
    else if (C == u'n') R += u'\n';
    else if (C == u't') R += u'\t';
    else if (C == u'x' && I + 4 < LTexte.size()) {
      const std::string LHexa = EnUtf8(LTexte.substr(I + 1, 4));
      try {
        R += static_cast<char16_t>(std::stoul(LHexa, nullptr, 16));
        I += 4;
      } catch (const std::exception&) {
        R += C;
      }
    } else R += C;
  }
  APosition += EnUtf8(LTexte.substr(0, std::min(I + 1, LTexte.size()))).size();
  return EnUtf8(R);
}

std::mutex GVerrouSingleton;
TRef<IDictionnaireTraductions> GDictionnaire;
std::string GNomFichierDrc;
bool GCreationTentee = false;
bool GCreationEnCours = false;
std::thread::id GThreadPrincipal = std::this_thread::get_id();

}  // namespace

bool TChaineMultilingue::GetTraductionDeLangue(size_t AIndiceLangue, std::string& AValeur) const {
  const bool LDefinie = AIndiceLangue < FDefinies.size() && FDefinies[AIndiceLangue];
  AValeur = LDefinie ? FTraductions[AIndiceLangue] : std::string();
  return LDefinie;
}

void TChaineMultilingue::SetTraductionDeLangue(size_t AIndiceLangue, std::string AValeur) {
  if (AIndiceLangue >= FTraductions.size()) return;
  FTraductions[AIndiceLangue] = std::move(AValeur);
  FDefinies[AIndiceLangue] = true;
}

std::string TChaineMultilingue::GetTraduction(const TypeLangues& ALangues, size_t AIndiceLangueParDefaut,
                                              bool AAjouterPrefixe) const {
  std::string LValeur;
  if (ALangues.size() == 1) {
    GetTraductionDeLangue(0, LValeur);
    return LValeur;
  }
  const std::string LPrefixe = AAjouterPrefixe ? FPrefixe : std::string();
  for (uint16_t Id : GetLanguesUIPreferees()) {
    const auto I = std::find(ALangues.begin(), ALangues.end(), Id);
    if (I != ALangues.end() && GetTraductionDeLangue(static_cast<size_t>(I - ALangues.begin()), LValeur))
      return LPrefixe + LValeur;
  }
  GetTraductionDeLangue(AIndiceLangueParDefaut, LValeur);
  return LPrefixe + LValeur;
}

TypeLangues TChaineMultilingue::LanguesEvaluees(const TypeLangues& ALangues, size_t AIndiceLangueParDefaut) {
  if (ALangues.size() == 1) return ALangues;
  TypeLangues R;
  for (uint16_t Id : GetLanguesUIPreferees())
    if (std::find(ALangues.begin(), ALangues.end(), Id) != ALangues.end() && std::find(R.begin(), R.end(), Id) == R.end())
      R.push_back(Id);
  if (R.empty() && AIndiceLangueParDefaut < ALangues.size()) R.push_back(ALangues[AIndiceLangueParDefaut]);
  return R;
}

// Customising always starts again from the text as loaded.
void TChaineMultilingue::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, size_t AIndiceLangue,
                                                  uint16_t AIdLangue) {
  if (AIndiceLangue >= FDefinies.size() || !FDefinies[AIndiceLangue]) return;
  if (FPersonnalisees[AIndiceLangue]) {
    FTraductions[AIndiceLangue] = FTraductionsInit[AIndiceLangue];
  } else {
    FTraductionsInit[AIndiceLangue] = FTraductions[AIndiceLangue];
    FPersonnalisees[AIndiceLangue] = true;
  }
  APersonnalisation->Personnaliser(FTraductions[AIndiceLangue], AIdLangue);
}

TDictionnaireTraductions::TDictionnaireTraductions(const std::string& ANomFichierDrcACharger) : TAvecInterfaces(true) {
  FAjouterPrefixe = TLigneDeCommande::ParametrePresent("NumerosClesTraduction");
  const std::vector<THandleModule> LModules = TModulesProcessus::Liste();
  const THandleModuleRessources LRessources = LModules.empty() ? nullptr : TModulesProcessus::Module(LModules[0]).ModuleRessources;
  if (!LRessources) throw Exception(KMessageInstallation);

  FLangues = LRessources->LanguesDe("RCDATA", "CHAINES");
  if (std::find(FLangues.begin(), FLangues.end(), KLangueFrancaisNeutre) == FLangues.end()) {
    FLangues.push_back(KLangueFrancaisNeutre);
    FLangueDevAjoutee = true;
  }
  FIndiceLangueParDefaut = static_cast<size_t>(std::find(FLangues.begin(), FLangues.end(), KLangueFrancaisNeutre) - FLangues.begin());
  for (size_t I = 0; I < FLangues.size(); ++I)
    if (const std::string* LTexte = LRessources->Ressource("RCDATA", "CHAINES", FLangues[I])) LireChaines(*LTexte, I);

  if (!ANomFichierDrcACharger.empty()) {
    std::ifstream F(ANomFichierDrcACharger, std::ios::binary);
    const std::string LOctets{std::istreambuf_iterator<char>(F), {}};
    LierDrc(EncodageDePage(1252)->Decoder(LOctets), LModules[0]);
  }
  for (THandleModule M : LModules) {
    const TypeModuleProgramme LModule = TModulesProcessus::Module(M);
    if (!LModule.Drc.empty()) LierDrc(LModule.Drc, M);
  }
}

TChaineMultilingue& TDictionnaireTraductions::ChaineDeCle(const std::string& ACle) {
  std::unique_ptr<TChaineMultilingue>& L = FDictParCle[EnMinuscules(ACle)];
  if (!L) L = std::make_unique<TChaineMultilingue>(FLangues.size());
  return *L;
}

void TDictionnaireTraductions::LireChaines(const std::string& T, size_t AIndiceLangue) {
  size_t P = 0;
  while ((P = T.find("<chaine", P)) != std::string::npos) {
    size_t A = T.find("numero=\"", P);
    if (A == std::string::npos) return;
    A += 8;
    const size_t FA = T.find('"', A);
    size_t C = FA == std::string::npos ? FA : T.find("cle=\"", FA);
    if (C == std::string::npos) return;
    C += 5;
    const size_t FC = T.find('"', C);
    if (FC == std::string::npos) return;
    const std::string LNumero = T.substr(A, FA - A);
    const std::string LCle = DecoderEntites(std::string_view(T).substr(C, FC - C));
    std::string LTexte;
    if (T.compare(FC + 1, 2, "/>") == 0) {
      P = FC + 3;
    } else {
      const size_t D = T.find('>', FC);
      const size_t F = D == std::string::npos ? D : T.find("</chaine>", D);
      if (F == std::string::npos) return;
      LTexte = NormaliserTexte(DecoderEntites(std::string_view(T).substr(D + 1, F - D - 1)));
      P = F + 9;
    }
    TChaineMultilingue& LChaine = ChaineDeCle(LCle);
    if (LCle.find("_RS_SP_") == std::string::npos) LChaine.FPrefixe = LNumero + " ";
    LChaine.SetTraductionDeLangue(AIndiceLangue, std::move(LTexte));
  }
}

void TDictionnaireTraductions::LierDrc(const std::string& ADrc, THandleModule AModule) {
  size_t LLecture = 0;
  for (size_t P = ADrc.find("#define "); P != std::string::npos; P = ADrc.find("#define ", P)) {
    P += 8;
    const size_t E = ADrc.find(' ', P);
    if (E == std::string::npos) return;
    const std::string LNom = ADrc.substr(P, E - P);
    uint32_t LId = 0;
    try {
      LId = static_cast<uint32_t>(std::stoul(ADrc.substr(E + 1, 5)));
    } catch (const std::exception&) {
      continue;
    }
    TChaineMultilingue& LChaine = ChaineDeCle(LNom);
    if (!LChaine.Referencer()) throw Exception(Formater("La clé de traduction %s est en doublon.", {LNom}));
    FDictParModuleEtIdRessource[{AModule, LId}] = &LChaine;
    std::string LFrancais;
    if (LChaine.GetTraductionDeLangue(FIndiceLangueParDefaut, LFrancais)) continue;
    // The string table lists the names in the same order as the #define lines.
    const size_t V = ADrc.find("\t" + LNom + ",\tL\"", std::max(LLecture, P));
    if (V == std::string::npos) continue;
    LLecture = V + LNom.size() + 5;
    LChaine.SetTraductionDeLangue(FIndiceLangueParDefaut, NormaliserTexte(LireValeurDrc(ADrc, LLecture)));
  }
}

TypeLangues TDictionnaireTraductions::Langues() {
  std::lock_guard L(FSectionCritique);
  return FLangues;
}

TypeLangues TDictionnaireTraductions::LanguesEvaluees() {
  std::lock_guard L(FSectionCritique);
  return TChaineMultilingue::LanguesEvaluees(FLangues, FIndiceLangueParDefaut);
}

std::string TDictionnaireTraductions::TraductionDeCle(const std::string& ACle) {
  std::lock_guard L(FSectionCritique);
  const auto I = FDictParCle.find(EnMinuscules(ACle));
  return I == FDictParCle.end() ? std::string() : I->second->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
}

std::string TDictionnaireTraductions::TraductionDeRessource(THandleModule AModule, uint32_t AIdRessource) {
  std::lock_guard L(FSectionCritique);
  const auto I = FDictParModuleEtIdRessource.find({AModule, AIdRessource});
  return I == FDictParModuleEtIdRessource.end() ? std::string()
                                                : I->second->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, uint16_t AIdLangue) {
  std::lock_guard L(FSectionCritique);
  const auto LAppliquer = [&](uint16_t AId) {
    const auto I = std::find(FLangues.begin(), FLangues.end(), AId);
    if (I == FLangues.end()) return;
    for (auto& [LCle, LChaine] : FDictParCle)
      LChaine->PersonnaliserTraductions(APersonnalisation, static_cast<size_t>(I - FLangues.begin()), AIdLangue);
  };
  LAppliquer(AIdLangue);
  if (LangueNeutre(AIdLangue) != AIdLangue) LAppliquer(LangueNeutre(AIdLangue));
}

bool TDictionnaireTraductions::EstCharge() {
  std::lock_guard L(FSectionCritique);
  return !FDictParCle.empty() && !FDictParModuleEtIdRessource.empty();
}

TRef<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  std::string LNomDrc;
  {
    std::lock_guard L(GVerrouSingleton);
    if (GDictionnaire) return GDictionnaire;
    if (GCreationTentee || GCreationEnCours || std::this_thread::get_id() != GThreadPrincipal) return nullptr;
    GCreationTentee = true;
    GCreationEnCours = true;
    LNomDrc = GNomFichierDrc;
  }
  TRef<IDictionnaireTraductions> LDictionnaire;
  try {
    LDictionnaire = Creer<TDictionnaireTraductions>(LNomDrc);
  } catch (const std::exception&) {
  }
  std::lock_guard L(GVerrouSingleton);
  GCreationEnCours = false;
  if (LDictionnaire) {
    GDictionnaire = LDictionnaire;
    EnregistrerClasseFinalisable<TSingletonDictionnaireTraductions>(cfFinalisationTardive);
  }
  return GDictionnaire;
}

void TSingletonDictionnaireTraductions::SetNomFichierDrcACharger(const std::string& ANom) {
  std::lock_guard L(GVerrouSingleton);
  GNomFichierDrc = ANom;
}

void TSingletonDictionnaireTraductions::DefinirThreadPrincipal() {
  std::lock_guard L(GVerrouSingleton);
  GThreadPrincipal = std::this_thread::get_id();
}

void TSingletonDictionnaireTraductions::Finaliser() {
  std::lock_guard L(GVerrouSingleton);
  GDictionnaire = nullptr;
  GCreationTentee = false;
}

THandleModuleRessources LoadResourceModuleModifiee(const std::string& ANomModule) {
  static std::once_flag LChargement;
  std::call_once(LChargement, [] {
    try {
      ChargerModuleDeRessourcesStd();
    } catch (const std::exception&) {
    }
  });
  for (THandleModule M : TModulesProcessus::Liste()) {
    const TypeModuleProgramme LModule = TModulesProcessus::Module(M);
    if (LModule.NomFichier == ANomModule) return LModule.ModuleRessources;
  }
  return nullptr;
}

std::string LoadStrModifiee(uint32_t AIdent) {
  for (THandleModule M : TModulesProcessus::Liste()) {
    const TypeModuleProgramme LModule = TModulesProcessus::Module(M);
    const auto I = LModule.TableChaines.find(AIdent);
    if (I != LModule.TableChaines.end() && !I->second.empty())
      return std::string(TronquerUtf16(I->second, 4095));
  }
  return {};
}

std::string FmtLoadStrModifiee(uint32_t AIdent, std::initializer_list<TValeurFormat> AArguments) {
  return Formater(LoadStrModifiee(AIdent), AArguments);
}

std::string ChargerChaineRessource(THandleModule AModule, uint32_t AIdRessource) {
  if (const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire())
    return D->TraductionDeRessource(AModule, AIdRessource);
  const TypeModuleProgramme LModule = TModulesProcessus::Module(AModule);
  const auto I = LModule.TableChaines.find(AIdRessource);
  return I == LModule.TableChaines.end() ? std::string() : std::string(TronquerUtf16(I->second, 4095));
}

void PersonnaliserTraductionsGlobales(IPersonnalisationTraductions* APersonnalisation, uint16_t AIdLangue) {
  if (const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire())
    D->PersonnaliserTraductions(APersonnalisation, AIdLangue);
}

void VerifierTraductionsChargees() {
  const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!D || !D->EstCharge()) throw Exception(KMessageInstallation);
}

}  // namespace qv
