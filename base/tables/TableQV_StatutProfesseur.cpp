#include "base/tables/TableQV_StatutProfesseur.h"

#include <algorithm>

#include "base/parametres/ParametresTemps.h"
#include "core/base/Chaines.h"
#include "core/base/Comparaisons.h"

QV_TABLE_QV_INSTANCE(qv::TypeStatutProfesseur)

namespace qv {

using T = TypeStatutProfesseur;

namespace {
TypeDuree Restant(const T& A) { return A.QuotiteAnnuelle - A.QuotiteT1 - A.QuotiteT3 - A.QuotiteT2Forfait; }
}  // namespace

TXiStatutProfesseur_Base::TXiStatutProfesseur_Base(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps) {
  DeclarerIndex({IndexUnique<T>({"Nom"}), IndexNonUnique<T>({"Defaut"})});
}

TXiStatutProfesseur::TXiStatutProfesseur(TParametresTemps* AParametresTemps) : TXiStatutProfesseur_Base(AParametresTemps) {
  const auto LNonProtege = [this](uint32_t N) { return !EstStatutProtege(N); };
  DeclarerRegles(TRegleArticle::Predicat(LNonProtege), TRegleArticle::Predicat(LNonProtege));
}

bool TXiStatutProfesseur::EstStatutProtege(uint32_t ANumero) const { return FStatutsProteges.Contains(ANumero); }

void TXiStatutProfesseur::Vider() {
  TXiStatutProfesseur_Base::Vider();
  FStatutsProteges.Clear();
}

void TXiStatutProfesseur::InitialiserArticle(T& ARecord) const {
  TXiStatutProfesseur_Base::InitialiserArticle(ARecord);
  ARecord.QuotiteHebdo = KQuotiteHebdoParDefaut;
  ARecord.MaximunT1ParSemaine = 0;
  ARecord.MaximunT1ParCycle = 0;
  ARecord.DomaineApplication = TypeDomaine();
  const int32_t LSemaines = ParametresTemps() ? std::min(ParametresTemps()->NombreSemainesDomaineParDefaut(), KDernierCycle) : 0;
  if (LSemaines >= 1) ARecord.DomaineApplication.AjouterIntervalle(1, static_cast<uint8_t>(LSemaines));
}

uint32_t TXiStatutProfesseur::StatutDeNomSansCasse(const std::string& ANom) const {
  const uint32_t N = StatutDeNom(ANom);
  if (N == 0) return 0;
  return ComparerSelonLocale(ArticleExistant(N).Nom, ANom, NORM_IGNORECASE) == 0 ? N : 0;
}

double TXiStatutProfesseur::RapportQuotitesT1(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  const T& L = ArticleExistant(ANumero);
  return L.QuotiteT1 > 0 ? Restant(L) / L.QuotiteT1 : 0;
}

TypeDuree TXiStatutProfesseur::QuotiteRestante(uint32_t ANumero) const {
  T L;
  LireArticle(ANumero, L);
  return Restant(L);
}

}  // namespace qv
