#include "model/records/VerificationArticle.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {

// Between two looks at the input queue.
constexpr int32_t KAppelsEntreDeuxRegards = 150;
constexpr int32_t KMaxCorrectionsArticle = 3;

int64_t TickCountSysteme() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TRef<IErreur> NouvelleErreur(const std::string& ATexte) { return InterfaceDe<IErreur>(Creer<TErreur>(ATexte)); }

void AjouterLigne(std::string& ATexte, const std::string& ALigne) {
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += ALigne;
}

TRef<IErreur> SupprimerAvecCompteRendu(TXiClientServeur_* AXi, uint32_t ANumero) {
  try {
    AXi->Supprimer(TypeNumeros(&ANumero, 1));
    return NouvelleErreur("Suppression article effectuée");
  } catch (const Exception& E) {
    return NouvelleErreur(Formater("Suppression article impossible (%s)", {E.Message()}));
  }
}

TRef<IErreur> ModifierAvecCompteRendu(TXiClientServeur_* AXi, uint32_t ANumero, const void* ARecord) {
  try {
    AXi->Modifier(ANumero, ARecord);
    return NouvelleErreur("Modification article effectuée");
  } catch (const Exception& E) {
    return NouvelleErreur(Formater("Modification article impossible (%s)", {E.Message()}));
  }
}

}  // namespace

TypeEnvironnementVerification& EnvironnementVerification() {
  static TypeEnvironnementVerification L{&TickCountSysteme, [] { return false; }, [](const std::string&) {}};
  return L;
}

void TRapportVerificationListeNumeros::Finaliser() {
  std::set<uint32_t> LExistants;
  for (uint32_t N : FNumeros)
    if (FTable && FTable->Existe(N)) LExistants.insert(N);
  FNumeros.assign(LExistants.begin(), LExistants.end());
}

TImplOptionsVerification::TImplOptionsVerification(TypeOptionsVerification AOptions, TRapportsVerification ARapports)
    : TAvecInterfaces(true), FOptions(AOptions), FRapports(std::move(ARapports)) {
  if (FRapports.empty()) return;
  FOptions |= OV_AvecRapports;
  FRapportsParNom = std::make_unique<std::map<std::string, TRapportVerification*>>();
  for (TRapportVerification* R : FRapports)
    if (!FRapportsParNom->emplace(R->Nom(), R).second)
      throw EArgumentInvalide(Formater("Rapport de vérification en double : %s", {R->Nom()}));
}

TRapportVerification* TImplOptionsVerification::GetRapport(const std::string& ANom) {
  if (!FRapportsParNom) return nullptr;
  const auto It = FRapportsParNom->find(ANom);
  if (It == FRapportsParNom->end()) throw EArgumentInvalide(Formater("Rapport de vérification inconnu : %s", {ANom}));
  return It->second;
}

TRef<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions, TRapportsVerification ARapports) {
  return InterfaceDe<IOptionsVerification>(Creer<TImplOptionsVerification>(AOptions, std::move(ARapports)));
}

TRef<IErreur> TVerificationUnitaire::GenerationErreurStandard(const std::string& ATexte, uint32_t) {
  return NouvelleErreur(ATexte);
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) {
  FBaseXi = ABaseXi;
  FXiObj = AXiObj;
}

TRef<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumero) {
  return SupprimerAvecCompteRendu(FXiObj, ANumero);
}

TRef<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumero, const void* ARecord) {
  return ModifierAvecCompteRendu(FXiObj, ANumero, ARecord);
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(std::string& ATexte, TRef<IErreur>& AErreur) {
  if (!AErreur) return;
  AjouterLigne(ATexte, AErreur->GetMessage());
  for (const TRef<IResultat>& R : AErreur->GetTousLesResultats()) ATexte += "\r\n" + R->GetMessage();
  AErreur = nullptr;
}

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const std::string& ATexte, uint32_t ANumero) {
  if (ANumero == 0) return nullptr;
  return TVerificationUnitaire::GenerationErreurStandard(ATexte, ANumero);
}

TRef<IErreur> TVerificationArticle::Tester(uint32_t, IOptionsVerification*) { return nullptr; }

TRef<IErreur> TVerificationArticle::Corriger(uint32_t, IOptionsVerification* AOptions) {
  if (auto* L = dynamic_cast<TOptionsVerificationArticle*>(AOptions)) L->FContinuer = false;
  return nullptr;
}

TRef<IErreur> TVerificationTable::Tester(IOptionsVerification*) { return nullptr; }

TRef<IErreur> TVerificationTable::Corriger(IOptionsVerification* AOptions) {
  if (auto* L = dynamic_cast<TOptionsVerificationArticle*>(AOptions)) L->FContinuer = false;
  return nullptr;
}

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                                   TOptionsVerificationArticle* AOptions, std::string& ATexte) {
  if (!AOptions) return;
  std::string LTexte;
  AOptions->FNbCorrections = 0;
  AOptions->FContinuer = true;
  const TXiClientServeur_* LXi = AVerification->XiObj();
  while (AOptions->FContinuer && !AOptions->GetArret() && LXi->Existe(ANumero) &&
         AOptions->FNbCorrections < KMaxCorrectionsArticle) {
    TRef<IErreur> LErreur;
    bool LTestEchoue = false;
    try {
      LErreur = AVerification->Tester(ANumero, AOptions);
    } catch (const Exception& E) {
      LErreur = NouvelleErreur("EXCEPTION SUR TEST VÉRIFICATEUR : " + E.Message());
      LTestEchoue = true;
    }
    if (!LErreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(LTexte, LErreur);
    if (AOptions->Avec(OV_ArretPremiereErreur)) {
      AOptions->SetArret(true);
      break;
    }
    if (LTestEchoue) break;
    if (!AOptions->Avec(OV_Corriger)) {
      AOptions->FContinuer = false;
      break;
    }
    ++AOptions->FNbCorrections;
    try {
      LErreur = AVerification->Corriger(ANumero, AOptions);
    } catch (const Exception& E) {
      LErreur = NouvelleErreur("EXCEPTION SUR CORRECTION VÉRIFICATEUR : " + E.Message());
      AOptions->FContinuer = false;
    }
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(LTexte, LErreur);
  }
  if (LTexte.empty()) return;
  AjouterLigne(ATexte, Formater("%s>%s>%d> %s\u00A4", {AVerification->ClassName(), LXi->NomTable(), ANumero, LTexte}));
}

bool TCorrecteurArticle::Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXi = AXi;
  if (FInfoChamp) return true;
  FInfoChamp = AXi->InfosChamps().GetInfoChamp(FNomChamp);
  return FInfoChamp && FInfoChamp->TypeInfo() == &InfoType<uint32_t>();
}

TRef<IErreur> TCorrecteurSuppression::Corriger(uint32_t ANumero) {
  return FXi ? SupprimerAvecCompteRendu(FXi, ANumero) : nullptr;
}

TRef<IErreur> TCorrecteurModification::Corriger(uint32_t ANumero) {
  if (!FXi || !FInfoChamp || !FXi->Existe(ANumero))
    return NouvelleErreur("Modification article impossible - Numero invalide");
  TBufferTmpXi LRecord(*FXi);
  FXi->LireArticle(ANumero, LRecord.Get());
  TCustomXi::EcrireCardinalChamp(LRecord.Get(), FInfoChamp->Offset(), FValeur);
  return ModifierAvecCompteRendu(FXi, ANumero, LRecord.Get());
}

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::AfterConstruction() {
  TObjet::AfterConstruction();
  if (FAvecInitialisation) Initialiser();
}

void TVerificateurTable::Initialiser() {
  FCorrecteursArticles.clear();
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  FVerificateursArticles.emplace_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification) {
  FVerificateursTable.emplace_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::DeclarerCorrecteurReference(TRef<ICorrecteurArticle> ACorrecteur) {
  if (!ACorrecteur->Initialiser(FBaseXi, FXiObj)) return;
  const TInfoChamp* LChamp = ACorrecteur->GetInfoChamp();
  if (!FCorrecteursArticles.emplace(LChamp, ACorrecteur).second)
    throw EArgumentInvalide(Formater("Correcteur en double pour le champ %s de la table %s", {LChamp->NomChamp(), GetClassXi()}));
}

TRef<IErreur> TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                         const std::vector<uint32_t>* AArticles,
                                                         TypeArticlesEnErreur* AArticlesEnErreur) {
  if (!AOptions) return nullptr;
  const TypeOptionsVerification LOptions = AOptions->GetOptions();
  const std::vector<uint32_t> LNumeros = AArticles ? *AArticles : FXiObj->Numeros();
  std::set<uint32_t> LEnErreur;
  std::string LTexte;
  TBufferTmpXi LRecord(*FXiObj);
  for (uint32_t N : LNumeros) {
    if (!FXiObj->LireArticle(N, LRecord.Get())) continue;
    const TReferencements LInvalides = FXiObj->ReferencementsInvalides(LRecord.Get());
    if (LInvalides.empty()) continue;
    if (AArticlesEnErreur) LEnErreur.insert(N);
    if (LTexte.empty())
      LTexte = "---------------------------\r\nTABLE " + GetClassXi() + "\r\n---------------------------\r\n";
    LTexte += Formater("Article numéro %d : ", {N});
    if (GOptionsLibrairies.debug) {
      LTexte += " :";
      for (size_t I = 0; I < LInvalides.size(); ++I) LTexte += (I == 0 ? " " : ", ") + LInvalides[I]->ToString();
    }
    LTexte += "\r\n";
    if (LOptions & OV_ArretPremiereErreur) {
      AOptions->SetArret(true);
      break;
    }
    if (!(LOptions & OV_Corriger) || FCorrecteursArticles.empty()) continue;
    for (TReferencement* R : LInvalides) {
      const auto It = FCorrecteursArticles.find(R->Champ());
      if (It == FCorrecteursArticles.end()) continue;
      try {
        TRef<IErreur> LErreur = It->second->Corriger(N);
        LTexte += Formater("   %s - %s", {R->ToString(), LErreur ? LErreur->GetMessage() : std::string()}) + "\r\n";
      } catch (const Exception& E) {
        LTexte += Formater("   %s - Exception sur correction = %s", {R->ToString(), E.Message()}) + "\r\n";
      }
      if (!FXiObj->Existe(N)) break;
    }
  }
  if (AArticlesEnErreur && !LEnErreur.empty()) {
    std::vector<uint32_t>& LListe = (*AArticlesEnErreur)[GetClassXi()];
    LEnErreur.insert(LListe.begin(), LListe.end());
    LListe.assign(LEnErreur.begin(), LEnErreur.end());
  }
  return LTexte.empty() ? nullptr : NouvelleErreur(LTexte);
}

TRef<IErreur> TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                                      const std::vector<uint32_t>* AArticles,
                                                      const std::vector<uint32_t>* AArticlesAIgnorer) {
  if (!AOptions || (FVerificateursArticles.empty() && FVerificateursTable.empty())) return nullptr;
  std::string LTexte;
  const TRef<IOptionsVerification> LRef =
      InterfaceDe<IOptionsVerification>(Creer<TOptionsVerificationArticle>(AOptions->GetOptions(), AOptions->GetRapports()));
  auto& LOptions = dynamic_cast<TOptionsVerificationArticle&>(*LRef.Get());
  const bool LCout = GOptionsLibrairies.database.coutVerificateurs;
  if (LCout)
    for (auto& V : FVerificateursArticles) V->FTickCount = 0;
  if (!FVerificateursArticles.empty())
    VerifierArticles(LOptions, AArticles ? *AArticles : FXiObj->Numeros(), AArticlesAIgnorer, LCout, LTexte);
  const bool LArretTotal = LOptions.GetArret() && LOptions.Avec(OV_ArretPremiereErreur);
  for (size_t I = 0; !LArretTotal && I < FVerificateursTable.size(); ++I) {
    VerifierTable(*FVerificateursTable[I], LOptions, LTexte);
    if (LOptions.GetArret() && LOptions.Avec(OV_ArretPremiereErreur)) break;
  }
  return LTexte.empty() ? nullptr : NouvelleErreur(LTexte);
}

void TVerificateurTable::VerifierArticles(TOptionsVerificationArticle& AOptions, const std::vector<uint32_t>& ANumeros,
                                          const std::vector<uint32_t>* AArticlesAIgnorer, bool ACout,
                                          std::string& ATexte) {
  TypeEnvironnementVerification& LEnv = EnvironnementVerification();
  int32_t LAppels = 0;
  for (uint32_t N : ANumeros) {
    if (!FXiObj->Existe(N)) continue;
    if (AArticlesAIgnorer && std::find(AArticlesAIgnorer->begin(), AArticlesAIgnorer->end(), N) != AArticlesAIgnorer->end()) {
      ATexte += Formater("%s - Article n°%d non vérifié à cause d'erreurs de référencements", {ClassName(), N}) + "\r\n";
      continue;
    }
    AOptions.SetArret(false);
    for (auto& V : FVerificateursArticles) {
      const int64_t LDebut = ACout ? LEnv.TickCount() : 0;
      TVerificationArticles::VerifierLArticleNumero(V.get(), N, &AOptions, ATexte);
      ++LAppels;
      if (ACout) V->FTickCount += LEnv.TickCount() - LDebut;
      if (!AOptions.GetArret()) continue;
      if (AOptions.Avec(OV_ArretPremiereErreur)) return;
      break;
    }
    if (!AOptions.FContinuerArticles) return;
    if (LAppels > KAppelsEntreDeuxRegards) {
      LAppels = 0;
      if (LEnv.SaisieEnAttente() && !AOptions.Avec(OV_Corriger) && !AOptions.Avec(OV_SansInterruption)) return;
    }
  }
}

void TVerificateurTable::VerifierTable(TVerificationTable& AVerification, TOptionsVerificationArticle& AOptions,
                                       std::string& ATexte) {
  BouclerVerificationSansArticle(
      AOptions, [&] { return AVerification.Tester(&AOptions); }, [&] { return AVerification.Corriger(&AOptions); },
      ATexte, TypeTextesExceptions{"Erreur sur vérification de base : ", "Erreur sur correction de base : "});
}

void BouclerVerificationSansArticle(TOptionsVerificationArticle& AOptions, const std::function<TRef<IErreur>()>& ATester,
                                    const std::function<TRef<IErreur>()>& ACorriger, std::string& ATexte,
                                    std::optional<TypeTextesExceptions> ATextesExceptions) {
  // An exception is recorded under its prefix and ends the check; without prefixes it goes on up.
  const auto LAppeler = [&](const std::function<TRef<IErreur>()>& AAppel, const char* APrefixe, bool& AEchec) {
    if (!ATextesExceptions) return AAppel();
    try {
      return AAppel();
    } catch (const Exception& E) {
      AEchec = true;
      return NouvelleErreur(APrefixe + E.Message());
    }
  };
  AOptions.FNbCorrections = 0;
  AOptions.FContinuer = true;
  while (AOptions.FContinuer && !AOptions.GetArret()) {
    bool LEchec = false;
    TRef<IErreur> LErreur = LAppeler(ATester, ATextesExceptions ? ATextesExceptions->Test : "", LEchec);
    if (!LErreur) return;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, LErreur);
    if (LEchec) return;
    if (AOptions.Avec(OV_ArretPremiereErreur)) {
      AOptions.SetArret(true);
      return;
    }
    if (!AOptions.Avec(OV_Corriger) || AOptions.FNbCorrections >= KMaxCorrectionsVerification) {
      AOptions.FContinuer = false;
      return;
    }
    ++AOptions.FNbCorrections;
    LErreur = LAppeler(ACorriger, ATextesExceptions ? ATextesExceptions->Correction : "", LEchec);
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, LErreur);
    if (LEchec) return;
  }
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerification, int64_t& AMaximum,
                                             int32_t& ARang) const {
  for (size_t I = 0; I < FVerificateursArticles.size(); ++I) {
    if (FVerificateursArticles[I]->FTickCount <= AMaximum) continue;
    AVerification = FVerificateursArticles[I].get();
    AMaximum = AVerification->FTickCount;
    ARang = static_cast<int32_t>(I);
  }
}

}  // namespace qv
