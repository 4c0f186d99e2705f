#include "app/framework/ParametresServiceNT.h"

#include "core/base/Formater.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

namespace {

uint32_t NumeroVersion(const TypeVersion& AVersion, size_t AIndex) {
  return AIndex < AVersion.Numeros.size() ? AVersion.Numeros[AIndex] : 0;
}

}  // namespace

TParametresServiceNT::TParametresServiceNT(TRef<IGestionArretApp> AActionArret)
    : TAvecInterfaces(true), FActionArret(std::move(AActionArret)) {}

void TParametresServiceNT::DemanderArret() {
  if (FActionArret) FActionArret->ArreterApplication(0, 0, 0);
}

void TParametresServiceNT::Definir(std::string ADescription, std::string AExecutable,
                                   std::vector<std::string> ADependances) {
  FDescription = std::move(ADescription);
  FExecutable = std::move(AExecutable);
  FDependances = std::move(ADependances);
}

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    TRef<IInformationApplication> AInformationApplication, TRef<IGestionArretApp> AActionArret,
    const std::string& AIdentifiantContexte, const std::string& APrefixeIdent, const std::string& APrefixeTitre)
    : TParametresServiceNT(std::move(AActionArret)),
      FInformationApplication(std::move(AInformationApplication)),
      FIdentifiantContexte(AIdentifiantContexte),
      FPrefixeTitre(APrefixeTitre),
      FCrc(TMethodesMathematique::Crc32_Old(AIdentifiantContexte)) {
  const TypeVersion LVersion = FInformationApplication->GetVersion();
  FIdent = Formater("%s%d%dService%x", {APrefixeIdent, NumeroVersion(LVersion, 0), NumeroVersion(LVersion, 1), FCrc});
  FParametresLigneDeCommande = Formater(" -Serveur \"%s\"", {AIdentifiantContexte});
}

std::string TParametresServicesNTMultiServeur::GetTitre() {
  const TypeVersion LVersion = FInformationApplication->GetVersion();
  return Formater("%s %d%d %s (%x)",
                  {FPrefixeTitre, NumeroVersion(LVersion, 0), NumeroVersion(LVersion, 1), GetNomServeur(), FCrc});
}

TParametresServicesNTMultiServeurBU::TParametresServicesNTMultiServeurBU(
    TRef<IInformationApplication> AInformationApplication, TRef<IGestionArretApp> AActionArret,
    const std::string& AIdentifiantContexte, const std::string& APrefixeIdent, const std::string& APrefixeTitre,
    const std::string& ANomServeur)
    : TParametresServicesNTMultiServeur(std::move(AInformationApplication), std::move(AActionArret),
                                        AIdentifiantContexte, APrefixeIdent, APrefixeTitre),
      FNomServeur(ANomServeur) {}

std::string TParametresServicesNTServeurDonnees::GetNomServeur() {
  return FNomServeur.empty() ? FIdentifiantContexte : FNomServeur;
}

TRef<IParametresServicesNT> CreerParametresServiceNTServeurDonnees(
    TRef<IInformationApplication> AInformationApplication, TRef<IGestionArretApp> AActionArret,
    const std::string& AIdentifiantContexte, const std::string& AExecutable, const std::string& ANomServeur) {
  auto* L = Creer<TParametresServicesNTServeurDonnees>(std::move(AInformationApplication), std::move(AActionArret),
                                                       AIdentifiantContexte, "QVSERVER", "Serveur QV", ANomServeur);
  L->Definir("Serveur QUORVANTELLIS. Gestion de plannings annuels pour l'enseignement supérieur et la formation.",
             AExecutable, {});
  return InterfaceDe<IParametresServicesNT>(L);
}

}  // namespace qv
