// A server's answers to the login, as the client's login manager reads them: the
// identification answer and the enciphered authentication answer come back through the
// login service's proxy, and the deciphered answer is read for the user and the channel key.
// Any bytes are read or refused with an exception of the system, never a crash. The first
// byte chooses the reader.
#include <cstdint>

#include "comm/tcp/ServicesLogin.h"
#include "core/crypto/ChiffreurDefiLogin.h"

namespace {

using namespace qv;

TRef<IServiceLoginVexor> ProxyRepondant(const TypeOctets& AReponse) {
  return CreerProxyServiceInvocable<IServiceLoginVexor>(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceLoginVexor>(),
                                                        [AReponse](int32_t, uint32_t, const TypeOctets&) { return AReponse; });
}

void LireAuthentification(const TypeOctets& AReponse) {
  static const std::unique_ptr<TChiffreurDefiLoginVexor> LChiffreur = TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(
      TypeLoginChiffre::Create("essai"), TypeMotDePasseChiffre::Create("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"));
  TypeOctets LClair;
  TypeReponseAuthentificationUtilisateur L;
  if (LChiffreur->TryDechiffrer(AReponse, LClair)) TypeReponseAuthentificationUtilisateur::TryLire(LClair, L);
  TypeReponseAuthentificationUtilisateur::TryLire(AReponse, L);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0 || ATaille > (size_t{1} << 20)) return 0;
  const TypeOctets LOctets(AData + 1, AData + ATaille);
  TypeOctets LDonnees{1, 2, 3};
  try {
    switch (AData[0] % 3) {
      case 0:
        (void)ProxyRepondant(LOctets)->IdentifierUtilisateur(LDonnees, {4, 5, 6});
        break;
      case 1:
        LireAuthentification(ProxyRepondant(LOctets)->AuthentifierUtilisateur(LDonnees, {4, 5, 6}));
        break;
      default:
        LireAuthentification(LOctets);
        break;
    }
  } catch (const qv::Exception&) {
  }
  return 0;
}
