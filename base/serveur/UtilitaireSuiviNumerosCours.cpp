#include "base/serveur/UtilitaireSuiviNumerosCours.h"

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_Cours.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"

namespace qv {

TSuiviNumerosCoursBase::TSuiviNumerosCoursBase(TBaseXiQV* ABaseXiQV) : TAvecInterfaces(false), FBaseXiQV(ABaseXiQV) {}

void TSuiviNumerosCoursBase::AfterConstruction() {
  TAvecInterfaces::AfterConstruction();
  // A base without client/server invoker manager tells no split or compaction.
  FGestionnaire = FBaseXiQV->GestInvocateursCS();
  if (FGestionnaire) FGestionnaire->GetInvocateur<INotifCompactageFractionnementCS>()->Abonner(TRef<INotifCompactageFractionnementCS>(this));
}

void TSuiviNumerosCoursBase::LibererInstance() {
  if (FGestionnaire) FGestionnaire->GetInvocateur<INotifCompactageFractionnementCS>()->Desabonner(TRef<INotifCompactageFractionnementCS>(this));
  FGestionnaire = nullptr;
  TAvecInterfaces::LibererInstance();
}

namespace {
TXiCours& TableCours(TBaseXiQV* ABaseXiQV) { return *ABaseXiQV->Table<TXiCours>(); }
}  // namespace

void TSuiviNumerosCours::Initialiser(std::span<const uint32_t> ANumeros) {
  TXiCours& LCours = TableCours(FBaseXiQV);
  FIdents.Clear();
  for (uint32_t N : ANumeros) FIdents.Add(LCours.IdentDeNumero(N));
}

void TSuiviNumerosCours::FractionnementCours(uint32_t AIdentCours, const TypeCardinalDomaine& AIdentEtDomaineDansFraction,
                                             const TypeCardinalDomaine&) {
  if (FIdents.Remove(AIdentCours)) FIdents.Add(AIdentEtDomaineDansFraction.Numero);
}

void TSuiviNumerosCours::CompactageCours(uint32_t AIdentCoursDepart, uint32_t AIdentCoursDest) {
  if (FIdents.Remove(AIdentCoursDepart)) FIdents.Add(AIdentCoursDest);
}

std::vector<uint32_t> TSuiviNumerosCours::Numeros() const {
  TXiCours& LCours = TableCours(FBaseXiQV);
  TypeEnsemble<uint32_t> L;
  for (uint32_t I : FIdents) L.Add(LCours.NumeroDeIdent(I));
  return L.Items();
}

void TSuiviTransformationNumerosCours::Initialiser(std::span<const uint32_t> ANumeros) {
  TXiCours& LCours = TableCours(FBaseXiQV);
  FIdentParNumeroInitial.clear();
  for (uint32_t N : ANumeros) FIdentParNumeroInitial[N] = LCours.IdentDeNumero(N);
}

void TSuiviTransformationNumerosCours::Remplacer(uint32_t AIdentAvant, uint32_t AIdentApres) {
  for (auto& [LNumero, LIdent] : FIdentParNumeroInitial)
    if (LIdent == AIdentAvant) LIdent = AIdentApres;
}

void TSuiviTransformationNumerosCours::FractionnementCours(uint32_t AIdentCours,
                                                           const TypeCardinalDomaine& AIdentEtDomaineDansFraction,
                                                           const TypeCardinalDomaine&) {
  Remplacer(AIdentCours, AIdentEtDomaineDansFraction.Numero);
}

void TSuiviTransformationNumerosCours::CompactageCours(uint32_t AIdentCoursDepart, uint32_t AIdentCoursDest) {
  Remplacer(AIdentCoursDepart, AIdentCoursDest);
}

std::vector<std::pair<uint32_t, uint32_t>> TSuiviTransformationNumerosCours::Transformations() const {
  TXiCours& LCours = TableCours(FBaseXiQV);
  std::vector<std::pair<uint32_t, uint32_t>> L;
  for (const auto& [LNumero, LIdent] : FIdentParNumeroInitial) L.emplace_back(LNumero, LCours.NumeroDeIdent(LIdent));
  return L;
}

}  // namespace qv
